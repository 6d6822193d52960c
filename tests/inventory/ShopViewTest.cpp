/*
 * Opens the shop from the market stall in a full game and checks renewals, prices, purchases and
 * what its dialogs do when the stock changes beneath them. A renewal draws its offers from the
 * scripted random source, so the script has to be set before the step that sets the renewal off:
 * opening the shop, skipping to the due time or confirming a paid one.
 */
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "core/widgets/Colors.h"
#include "inventory/ShopView.h"
#include "inventory/ShopViewGo.h"
#include "tests/support/Game.h"
#include "tests/support/ShippedIds.h"

namespace velkandrum {
namespace {

using namespace items;

constexpr int firstPurchase = 4;

class Shop : public GameTest {
protected:
    /// The next renewal brings four pouches at 25 bars and two baskets at 3000 coins.
    void scriptTheUsualStock() { game.outside.random.script({0, 0.59F, 0.25F, 0.1F, 0.6F, 0.5F, 0, 0, 0.1F, 1}); }

    void open(const velkandrum::Setup& setup) {
        game.enterTown(setup);
        // A renewal is due when the shop first opens and uses these draws at once.
        scriptTheUsualStock();
        game.tapBuilding(BuildingKind::marketStall);
        game.settle();
    }

    // shoptime is the moment of the next free renewal; skipping the seconds until then makes it
    // happen while the shop stays open.
    void skipToTheRenewal() { game.skip(static_cast<int>(game.character().shoptime - game.outside.clock.now())); }
    Label& stockCounter(std::string_view figures) {
        return game.label(fmt::sprintf("%s: %s", game.text(Text::InStock), figures));
    }
};

TEST_F(Shop, ADueRenewalIsFreeAndItsStockSurvivesACrash) {
    open({});
    // Four pouches and two baskets, none of them sold.
    EXPECT_EQ(stockCounter("6/6").color(), colors::red);
    // Ten minutes ahead, with a second's tolerance for the time that passes while the view opens.
    EXPECT_NEAR(game.character().shoptime, game.outside.clock.now() + 600, 1);

    game.crashAndRestart();
    game.tapBuilding(BuildingKind::marketStall);
    const auto offerOf = [this](int id) {
        return std::tie(game.item(id).countshop, game.item(id).pricem, game.item(id).ism);
    };
    // The flag is true for a price in bars and false for one in coins.
    EXPECT_EQ(offerOf(smallPouch), std::tuple(4, 25, true));
    EXPECT_EQ(offerOf(basket), std::tuple(2, 3000, false));
    // The player still has the full 100 bars, so the renewal cost nothing.
    EXPECT_EQ(game.character().money, 100);
}

TEST_F(Shop, APurchaseIsLimitedByTheBalanceAndReachesAnAchievement) {
    open({.money = 75});
    game.tapRow(smallPouch);
    // Three presses make 4 pouches for 100 bars, more than the 75 at hand; one step back gives 3,
    // which fit exactly.
    for (int press = 0; press < 3; ++press) game.tapButton(frames::plusButton);
    EXPECT_FALSE(game.button(Text::Buy).isEnabled());
    game.tapButton(frames::minusButton);
    game.tapButton(Text::Buy);
    EXPECT_TRUE(game.shows(game.text(Text::Bought) + " 3 " + game.item(smallPouch).name));
    // Sold units lower the first figure and leave the second: one pouch and two baskets out of 6.
    EXPECT_EQ(stockCounter("3/6").color(), colors::green);

    game.crashAndRestart();
    EXPECT_EQ(game.character().money, 0);
    // Five from the start and three bought.
    EXPECT_EQ(game.item(smallPouch).count, 8);
    EXPECT_EQ(game.item(smallPouch).countshop, 1);
    EXPECT_TRUE(game.player().archis.find(firstPurchase)->isok);
}

TEST_F(Shop, ASoldOutCardStaysButCannotBeBoughtFrom) {
    open({.gold = 9000});
    game.tapRow(basket);
    // Takes both baskets, 6000 coins of the 9000, which sells the card out.
    game.tapButton(frames::plusButton);
    game.tapButton(Text::Buy);
    EXPECT_TRUE(game.showsPicture(frames::emptySlot, &game.row(basket)));

    game.tapRow(basket);
    EXPECT_EQ(game.find<ShopViewGo>(), nullptr);
    EXPECT_EQ(game.character().gold, 3000);
}

TEST_F(Shop, AnEarlyRenewalCostsTwentyBarsAndKeepsTheCountdown) {
    // Enough for one renewal at 20 bars, but 1 short of a second.
    open({.money = 39});
    const UnixTime due = game.character().shoptime;
    // The count of draws tells whether the stock was drawn again, whatever the new offers are.
    const int drawsBefore = game.outside.random.draws;
    game.tapButton(Text::Refresh);
    game.tapButton(Text::Cancel);
    EXPECT_EQ(game.outside.random.draws, drawsBefore);

    game.tapButton(Text::Refresh);
    game.tapButton(Text::Ok);
    EXPECT_GT(game.outside.random.draws, drawsBefore);
    // Paying for a renewal does not put off the free one.
    EXPECT_EQ(game.character().shoptime, due);

    game.tapButton(Text::Refresh);
    EXPECT_TRUE(game.shows(Text::NotEnough));
    game.tapButton(Text::Ok);
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "19");

    game.tapButton(frames::close);
    EXPECT_EQ(game.find<ShopView>(), nullptr);
}

TEST_F(Shop, ARenewalUnderTheConfirmationWakesNothingAndTheConfirmedOneIsStillPaid) {
    open({.money = 45});
    game.tapButton(Text::Refresh);
    // The free renewal comes due while the confirmation is open and needs draws of its own.
    scriptTheUsualStock();
    skipToTheRenewal();
    // The new cards lie under the confirmation and must not react to a tap yet.
    game.tapRow(smallPouch);
    EXPECT_EQ(game.find<ShopViewGo>(), nullptr);

    scriptTheUsualStock();
    game.tapButton(Text::Ok);
    // 45 less the 20 that were confirmed, although a free renewal has come in between.
    EXPECT_EQ(game.character().money, 25);
    EXPECT_TRUE(game.row(smallPouch).button->isEnabled());
}

TEST_F(Shop, ARenewalUnderTheQuantityDialogVoidsAnOfferThatChanged) {
    struct Case {
        const char* what;
        std::vector<float> draws;
        bool isBought;
    };
    // The offer chosen is two pouches at 25 bars. The case that buys comes last because it spends
    // bars, while the others count on the full 100.
    const std::array cases{
        Case{"gone", {0.1F, 0.6F, 0.5F, 0.1F, 0.1F, 0.1F, 0.1F, 0.1F}, false},
        Case{"shrunk", {0, 0.5F, 0.25F, 0.1F, 0.6F, 0.5F, 0.1F, 0.1F, 0.1F, 0.1F}, false},
        Case{"dearer", {0, 0.5F, 0.5F, 0, 0, 0, 0, 0}, false},
        Case{"as good", {0, 0.5F, 0.25F, 0, 0, 0, 0, 0}, true},
    };
    open({});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Brings the usual offer back before each case, as the one before has replaced it.
        scriptTheUsualStock();
        skipToTheRenewal();
        game.tapRow(smallPouch);
        game.tapButton(frames::plusButton);

        game.outside.random.script(each.draws);
        // The second renewal happens with the quantity dialog open, and its draws decide what is
        // left of the offer.
        skipToTheRenewal();
        game.tapButton(Text::Refresh);
        // The tap on Refresh must not get past the quantity dialog and open a confirmation.
        EXPECT_FALSE(game.shows(Text::Cancel));

        game.tapButton(Text::Buy);
        EXPECT_EQ(game.character().money, each.isBought ? 50 : 100);
        EXPECT_EQ(game.shows(Text::OfferChanged), !each.isBought);
    }
}

}  // namespace
}  // namespace velkandrum
