/*
 * Checks the game's root object and the application callbacks around it: saving when the game is
 * left, purchases, achievements, toasts, pop-ups and pets. Most tests change the player's state in
 * memory, trigger an event and read the save files back, which separates what was stored from what
 * is merely held. Purchases arrive through a static function, as they may during loading or in the
 * background. The last part repeats placement and timing tests at two window sizes.
 */
#include "app/GameControl.h"
#include "engine/app/Engine.h"
#include "inventory/DialogItemGet.h"
#include "inventory/DialogSuccess.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Game.h"

namespace velkandrum {
namespace {

using engine::IsAt;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Root = GameTest;

TEST_F(Root, GoingToTheBackgroundSavesTheTownAndStopsTheGame) {
    game.enterTown();
    game.character().gold = 77;
    game.good(1).count = 66;

    game.application().enterBackground();
    EXPECT_FALSE(game.outside.audio.isMusicPlaying());
    EXPECT_FALSE(game.engine().isAnimating());
    EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), "77");
    EXPECT_EQ(game.saved(SaveKind::Goods, "count", 1), "66");

    game.application().enterForeground();
    EXPECT_TRUE(game.outside.audio.isMusicPlaying());
    EXPECT_TRUE(game.engine().isAnimating());
}

TEST_F(Root, QuittingSavesFromTheTownAndNotFromTheMenu) {
    game.start();
    game.character().gold = 1;
    game.restart();
    // The 1 set from the menu is lost and the starting 3000 is back; only the town saves on
    // leaving.
    EXPECT_EQ(game.character().gold, 3000);

    game.enterTown();
    game.character().gold = 2;
    game.restart();
    EXPECT_EQ(game.character().gold, 2);
}

TEST_F(Root, APackPaysDoubleOnceAndIsSavedAtOnce) {
    game.start();
    AppDelegate::reportPurchase(3);
    EXPECT_TRUE(game.shows(game.text(Text::PurchaseReceived) + " 1000 " + game.text(Text::PurchaseUnit)));

    // Without an orderly exit, only what the purchase itself wrote can survive, including that
    // pack 3 has had its doubled payment.
    game.crashAndRestart();
    for (const int pack : {3, 0, 8, -1}) AppDelegate::reportPurchase(pack);
    // Pack 3 pays 1000 the first time and 500 the second; with the 100 at the start that makes
    // 1600. The numbers 0, 8 and -1 pay nothing, and countnap holds the 1500 bought.
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "1600");
    EXPECT_EQ(game.saved(SaveKind::Characters, "countnap"), "1500");

    // This pack turns the advertisements off and leaves the money as it was.
    AppDelegate::reportPurchase(7);
    EXPECT_EQ(game.saved(SaveKind::Settings, "isads"), "false");
    EXPECT_EQ(game.character().money, 1600);
}

TEST_F(Root, TellsOnceThatProgressIsNotKeptAndAgainOnlyAfterASaveHasWorked) {
    game.enterTown();
    game.outside.log.expectError("Cannot write");
    const auto saveAndTell = [&](int gold, off_t room) {
        game.wait(5);  // until any earlier notice has gone
        // The limit ends with the lambda, so room is short only for this one save.
        const fakes::FullDisk disk(room);
        // A different amount each time tells which save reached the disk.
        game.character().gold = gold;
        game.root().saveTown();
        return game.shows(Text::FreeSpaceToSave);
    };
    const off_t full = 0;
    const off_t roomy = 1 << 20;

    EXPECT_TRUE(saveAndTell(1, full));
    EXPECT_FALSE(saveAndTell(2, full));
    // Both failed saves must leave the former file whole, still with the starting 3000.
    EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), "3000");
    EXPECT_FALSE(saveAndTell(3, roomy));
    EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), "3");
    EXPECT_TRUE(saveAndTell(4, full));
}

TEST_F(Root, APurchaseReportedDuringLoadingWaitsForTheSaves) {
    game.launch();
    AppDelegate::reportPurchase(1);
    // The loading screen is still up at this time; the purchase is held until the saves are there
    // and then stored: 100 and the doubled 200.
    game.wait(1.3F);
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "300");
}

TEST_F(Root, APurchaseReportedInTheBackgroundIsSavedAndWakesNothing) {
    game.enterTown();
    game.application().enterBackground();
    // Posted to the main queue, so it is handled while the game is stopped, and must not set it
    // going again.
    game.outside.mainQueue.post([] { AppDelegate::reportPurchase(2); });
    game.wait(0.1F);
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "500");
    EXPECT_FALSE(game.engine().isAnimating());
}

TEST_F(Root, ATextOutsideTheTableIsEmpty) {
    game.start();
    EXPECT_EQ(game.text(Text{-1}), "");
    EXPECT_EQ(game.text(Text{100'000}), "");
}

TEST_F(Root, AnAchievementIsAnnouncedAndSavedOnlyOnce) {
    game.start();
    EXPECT_EQ(game.root().checkArchi(3), 3);
    EXPECT_EQ(game.root().checkArchi(4), 4);
    EXPECT_EQ(game.saved(SaveKind::Achievements, "isok", 4), "true");
    // Only the fourth one's name is on screen: its notice has taken the place of the third's.
    EXPECT_THAT(game.texts(), ElementsAre(game.player().archis.find(4)->name));

    // The notice has to go first, or the search below would find it and not a new one. An
    // achievement already reached and an unknown number both give 0.
    game.wait(5.2F);
    EXPECT_EQ(game.root().checkArchi(4), 0);
    EXPECT_EQ(game.root().checkArchi(999), 0);
    EXPECT_EQ(game.find<DialogSuccess>(), nullptr);
}

class RootOnAWindow : public testing::TestWithParam<Size> {
protected:
    RootOnAWindow() { game.start(); }

    // Built before the constructor's body runs, so the window has its size when the game starts.
    Game game{GetParam()};
};

// The two sizes differ in shape too, 5:3 against 16:9, while the expected places are the same
// canvas points for both.
INSTANTIATE_TEST_SUITE_P(Sizes, RootOnAWindow, testing::Values(Size{800, 480}, Size{1920, 1080}));

TEST_P(RootOnAWindow, AToastReplacesTheLastOneAndGoesAfterFourSeconds) {
    game.root().openMessage("first");
    game.wait(3);
    game.root().openMessage("second");
    // The second toast gets four seconds of its own: it is there after 3.9 and gone after 4.1,
    // counted from when it opened.
    game.wait(3.9F);
    EXPECT_THAT(game.texts(), ElementsAre("second"));
    EXPECT_THAT(game.placeOf(game.label("second")), IsAt(400, 420));

    game.wait(0.2F);
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST_P(RootOnAWindow, GoodsPopUpsStandOnTheCanvasAndLeaveInTurn) {
    game.root().setHoGet(1, 4, 2, 2);
    for (int index = 1; index <= 7; ++index) game.root().setHoGet(index, 3, index, 7);

    const auto popUps = game.findAll<DialogItemGet>();
    // Pop-ups stand 85 apart, five to a row centred on 400. The second of two is at 442.5; of
    // seven, the first is at 230 and the seventh is second in the next row, 85 lower, at 315.
    EXPECT_THAT(game.placeOf(*popUps[0]), IsAt(442.5, 350));
    EXPECT_THAT(game.placeOf(*popUps[1]), IsAt(230, 350));
    EXPECT_THAT(game.placeOf(*popUps[7]), IsAt(315, 265));

    game.wait(3.02F);
    ASSERT_THAT(game.findAll<DialogItemGet>(), SizeIs(1));
    // By now the others have gone and the last has almost reached the corner it flies to.
    EXPECT_LT((game.placeOf(*popUps[7]) - Vec2{50, 50}).length(), 40);
    game.wait(0.1F);
    EXPECT_EQ(game.find<DialogItemGet>(), nullptr);
}

TEST_F(Root, APetGoesBackToIdlingAfterAOneOffMovement) {
    game.start();
    // Neither pair of numbers has a pet figure here, and both give the hero's figure instead of
    // nothing.
    EXPECT_EQ(GameLayer::getAnimation(0, 3, 0, 0)->name(), "H_50002");
    EXPECT_EQ(GameLayer::getAnimation(1, 9, 0, 0)->name(), "H_50002");

    Figure& pet = game.root().addChild(GameLayer::getAnimation(1, 3, 0, 0));
    game.wait(5);
    EXPECT_EQ(pet.name(), "H_30002");
    EXPECT_EQ(pet.movementName(), "stand");

    pet.play("attack", engine::Looping::Once);
    game.wait(5);
    EXPECT_EQ(pet.movementName(), "daiji");
    EXPECT_TRUE(pet.isPlaying());
}

}  // namespace
}  // namespace velkandrum
