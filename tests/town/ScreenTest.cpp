/*
 * Plays through the town's reward buttons, back key, save codes and top bar, while game.outside
 * supplies the clock, the random draws, the recorded Java calls and the save files. The suite
 * names are aliases of TownTest, so the suites share its helpers. A test enters the town, changes
 * the player or taps buttons, and reads the effect from the screen, the files or the calls. Where
 * a value must have reached the disk, the game crashes and restarts before the check.
 */
#include "core/FrameNames.h"
#include "core/widgets/RuneClass.h"
#include "tests/support/Towns.h"
#include "tests/town/Town.h"
#include "town/TopBar.h"

namespace velkandrum {
namespace {

using testing::Contains;

using Rewards = TownTest;

TEST_F(Rewards, AVideoPaysOnConfirmingAndReturnsAfterAnHour) {
    game.enterTown({.money = 0});
    game.tapButton(townButton::video);
    game.tapButton(Text::Cancel);
    EXPECT_EQ(game.character().money, 0);

    game.tapButton(townButton::video);
    // Taken before the confirming tap, so that any time spent on the taps, the drag and the
    // restart counts towards the hour.
    const UnixTime due = game.outside.clock.now() + 3600;
    game.tapButton(Text::Ok);
    EXPECT_THAT(game.outside.java.calls, Contains("showVideoAd()"));
    // A map that follows the finger shows that no dialog is left in the way.
    EXPECT_TRUE(scrolls());

    game.crashAndRestart();
    EXPECT_EQ(game.character().money, 10);
    // Skips what is left of the hour but one second: had 5 seconds passed since the tap, this
    // would skip 3594.
    game.skip(static_cast<int>(due - game.outside.clock.now()) - 1);
    EXPECT_FALSE(game.showsPicture(townButton::video));
    game.skip(1);
    EXPECT_TRUE(game.showsPicture(townButton::video));
}

TEST_F(Rewards, SharesAndInvitationsPayWhenReportedAndMostTheFirstTime) {
    struct Case {
        Text button;
        const char* call;
        int report;
        // Seconds after which the button must still be missing; longEnough is skipped on top of
        // them. For the share, 1220 lies below the earliest end, 1350 - 128 = 1222, and 1220 + 260
        // = 1480 lies past the latest, 1350 + 128 = 1478. The invitation returns at 899 + 1 = 900.
        int tooSoon;
        int longEnough;
    };
    game.enterTown();
    // A share's wait of 1350 seconds is rounded by up to 128.
    for (const Case& each : {Case{Text::Share, "openDialogShare(0, 0, 1, 0)", 1, 1220, 260},
                             Case{Text::Invite, "openDialogInvite()", 2, 899, 1}}) {
        // Both rounds start from zero, so that the sums 50 and 60 hold for either button.
        game.character().money = 0;
        game.tapButton(each.button);
        game.tapButton(Text::Ok);
        EXPECT_EQ(game.outside.java.calls.back(), each.call);
        // Confirming just opens the platform's dialog; the money waits for the report.
        EXPECT_EQ(game.character().money, 0);

        game.outside.random.script({0.5F});
        game.root().updateFacebook(each.report);
        EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "50");
        game.skip(each.tooSoon);
        EXPECT_FALSE(game.shows(each.button));
        game.skip(each.longEnough);
        EXPECT_TRUE(game.shows("+10", &game.button(each.button)));

        // The second report adds the 10 that the button promised: 50 + 10 = 60.
        game.root().updateFacebook(each.report);
        EXPECT_EQ(game.character().money, 60);
    }
}

using Leaving = TownTest;

TEST_F(Leaving, TheBackKeySavesEverythingButWaitsForAnOpenDialog) {
    game.enterTown();
    game.tapButton(townButton::shop);
    game.pressBack();
    // Stops the test on failure, because the steps below need the town.
    ASSERT_NE(game.town(), nullptr);
    game.tapButton(frames::close);

    changeEveryTownFile(game.player(), 7);
    game.player().soundeff = false;
    game.pressBack();
    EXPECT_EQ(game.town(), nullptr);

    // The restart drops what was in memory, so the sevens below must come from the files.
    game.crashAndRestart();
    const PlayerClass& player = game.player();
    EXPECT_THAT(
        (std::vector{player.character->gold, player.heroes.nth(0).count, player.items.nth(0).count,
                     player.houses.nth(0).countexist, player.quests.nth(0).gold, player.tiles.back()->thuhoach}),
        testing::Each(7));
    EXPECT_THAT((std::vector{player.factories.nth(0).time, player.animals.nth(0).time}), testing::Each(7));
    EXPECT_FALSE(player.soundeff);
}

TEST_F(Leaving, EachSaveCodeWritesTheFileOfItsKindAndNoOther) {
    game.enterTown();
    const std::map<Code, std::string> written{
        {Code::SaveCharacters, "\\velkandrum5data.xml"},        {Code::SaveGoods, "\\velkandrum5hero_1.xml"},
        {Code::SaveItems, "\\velkandrum5item_1.xml"},           {Code::SaveSettings, "\\velkandrum5cf.xml"},
        {Code::SaveBuildingKinds, "\\velkandrum5house_1.xml"},  {Code::SaveOrders, "\\velkandrum5quest_1.xml"},
        {Code::SaveFactorySlots, "\\velkandrum5factory_1.xml"}, {Code::SavePenSlots, "\\velkandrum5animal_1.xml"},
        {Code::SaveCells, "\\velkandrum5tile_1.xml"},
    };
    // Gives the names of the files whose content differs once the code is handled. It compares the
    // files present beforehand, so an expected file must exist before its code is sent.
    const auto changedBy = [&](Code code) {
        std::map<std::string, std::string> before;
        for (const std::string& name : game.outside.saves.fileNames()) before[name] = game.outside.saves.read(name);
        game.town()->actionDelegate(code, 0);
        std::vector<std::string> changed;
        for (const auto& [name, content] : before) {
            if (game.outside.saves.read(name) != content) changed.push_back(name);
        }
        return changed;
    };
    for (int version = 1; const auto& [code, name] : written) {
        // A new number goes into the data of every file on each pass, so a code that wrote one
        // file too many would add a second name.
        changeEveryTownFile(game.player(), version++);
        // A flag cannot count up, so it alternates. The version is already raised here: 2 gives
        // true on the first pass, 3 gives false on the second.
        game.player().soundeff = version % 2 == 0;
        EXPECT_THAT(changedBy(code), testing::ElementsAre(name)) << tagOf(code);
    }
}

using TheTopBar = TownTest;

TEST_F(TheTopBar, ShowsThePercentageRoundedDownAndInFrontOfItsBar) {
    game.enterTown();
    // One point short of the full amount must read 99%; rounding up would give 100%.
    game.character().exp = game.root().getExp(1) - 1;
    game.town()->refresh(TopBarPart::Level);

    // A later place in this list means drawn further in front, hence the comparison of positions.
    const auto backToFront = game.findAll<Node>(game.find<TopBar>());
    EXPECT_GT(std::ranges::find(backToFront, &game.label("99%")),
              std::ranges::find(backToFront, game.find<RuneClass>()));
}

TEST_F(TheTopBar, KeepsAnyNameBetweenTheLevelAndTheCup) {
    game.enterTown();
    const auto expectInItsRoom = [this](const char* name) {
        const Rect box = game.label(name).boundingBox();
        EXPECT_GE(box.left(), 44.9) << name;
        EXPECT_LE(box.right(), 150.1) << name;
    };
    for (const char* name : {"WWWWWWWWWWWW", "Rosalinde", "Anna"}) {
        game.character().name = name;
        game.town()->refresh(TopBarPart::Name);
        expectInItsRoom(name);
        // Entering the town again covers the name as first shown, besides the refresh above.
        leaveAndReturn();
        expectInItsRoom(name);
    }
}

}  // namespace
}  // namespace velkandrum
