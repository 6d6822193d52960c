#include "core/FrameNames.h"
#include "core/StorePack.h"
#include "core/widgets/ItemSlot.h"
#include "core/widgets/Pictures.h"
#include "payments/OpenGold.h"
#include "payments/OpenGoldPurchace.h"
#include "payments/VipPanel.h"
#include "tests/support/PaymentSteps.h"

namespace velkandrum {
namespace {

using namespace payments;
using testing::Contains;
using testing::ElementsAre;

using Store = GameTest;

TEST_F(Store, AFirstPackArrivesDoubledLosesItsOfferAndOpensAVipClaim) {
    game.enterTown({.money = 0});
    openStore(game);
    EXPECT_TRUE(game.shows("500X2", &game.row(3)));
    EXPECT_FALSE(game.button(Text::Collect).isEnabled());

    game.tapRow(3);
    EXPECT_THAT(game.outside.java.calls, Contains("addBuy(3)"));
    EXPECT_EQ(game.character().money, 0);

    AppDelegate::reportPurchase(3);
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "1000");
    EXPECT_TRUE(game.shows("500", &game.row(3)));
    EXPECT_FALSE(game.showsPicture(frames::doubleBadge, &game.row(3)));
    EXPECT_TRUE(game.shows("200X2", &game.row(2)));
    EXPECT_TRUE(game.showsPicture(frames::doubleBadge, &game.row(2)));
    EXPECT_TRUE(game.button(Text::Collect).isEnabled());
}

TEST_F(Store, OffersToRemoveAdvertisementsOnlyWhileTheyAreOn) {
    game.enterTown();
    openStore(game);
    game.tapRow(store::removeAdsPack);
    EXPECT_THAT(game.outside.java.calls, Contains("addBuy(7)"));
    AppDelegate::reportPurchase(store::removeAdsPack);

    game.tapButton(frames::close);
    openStore(game);
    EXPECT_TRUE(game.showsPicture("napthe6.png"));
    EXPECT_FALSE(game.showsPicture("napthe7.png"));
}

TEST_F(Store, GivesWayToTheCardPacksWhichLeadBackToTheTown) {
    game.enterTown();
    openCardPacks(game);
    EXPECT_EQ(game.find<OpenGoldPurchace>(), nullptr);
    game.tapRow(0);
    game.tapButton(frames::close);
    EXPECT_NE(game.find<OpenGold>(), nullptr);
    game.tapButton(frames::close);
    EXPECT_EQ(game.find<OpenGold>(), nullptr);

    openStore(game);
    EXPECT_NE(game.find<OpenGoldPurchace>(), nullptr);
}

class Vip : public GameTest {
protected:
    void enterWith(int countnap, int vip) {
        game.enterTown({.items = {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, .prepare = [=](PlayerClass& player) {
                            player.character->countnap = countnap;
                            player.character->vip = vip;
                        }});
    }

    void claim() {
        game.tapButton(Text::Collect);
        game.tapButton(Text::Ok);
    }

    std::vector<int> stocks() const {
        return {game.item(1).count, game.item(2).count, game.item(3).count, game.item(4).count};
    }
};

TEST_F(Vip, EarnedRewardsAreClaimedOneAtATimeAndSurviveACrash) {
    enterWith(999, 0);
    openStore(game);
    EXPECT_EQ(game.label("Needed: 250").color(), (Color{0, 255, 0}));
    game.tap(*game.findAll<ItemSlot>().at(1));
    EXPECT_TRUE(game.shows(game.item(2).des));

    for (int press = 0; press < 3; ++press) claim();
    EXPECT_FALSE(game.button(Text::Collect).isEnabled());
    EXPECT_TRUE(game.shows("Next VIP: 4"));
    EXPECT_EQ(game.label("Needed: 1000").color(), (Color{255, 0, 0}));

    game.crashAndRestart();
    EXPECT_EQ(game.character().vip, 3);
    EXPECT_THAT(stocks(), ElementsAre(10, 15, 10, 10));
    EXPECT_TRUE(game.player().getArchiOpenById(6)->isok);
    EXPECT_TRUE(game.player().getArchiOpenById(8)->isok);
    EXPECT_FALSE(game.player().getArchiOpenById(10)->isok);
}

TEST_F(Vip, TheNinthClaimIsTheLast) {
    enterWith(100'000, 8);
    openCardPacks(game);
    EXPECT_TRUE(game.shows("Next VIP 9"));
    claim();
    EXPECT_THAT(stocks(), ElementsAre(0, 5, 5, 5));

    auto* panel = game.find<VipPanel>();
    EXPECT_THAT(game.texts(panel), testing::UnorderedElementsAre(game.text(Text::TopVip), game.text(Text::Collect)));
    EXPECT_THAT(game.pictures(panel), Contains(frames::lockedSlot).Times(3));
    EXPECT_FALSE(game.showsPicture(frames::ofCurrency(Currency::Money), panel));
    EXPECT_FALSE(game.button(Text::Collect).isEnabled());
}

TEST_F(Vip, ARewardMissingFromTheCatalogueIsLockedAndSkipped) {
    enterWith(250, 0);
    forgetItem(game, 2);
    openStore(game);
    EXPECT_THAT(game.pictures(game.find<VipPanel>()), Contains(frames::lockedSlot).Times(1));
    claim();
    EXPECT_EQ(game.character().vip, 1);
    EXPECT_EQ(game.item(3).count, 5);
}

}  // namespace
}  // namespace velkandrum
