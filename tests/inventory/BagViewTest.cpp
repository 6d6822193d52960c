/*
 * Opens the bag by tapping the barn in a full game and checks its tabs, selling, using items and
 * the quantity dialog. The fixture fills the stock first and then opens the view; the tests act
 * through taps and read the result from the cards on show, the player's state or a restart after a
 * crash.
 */
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "core/widgets/ListApp.h"
#include "inventory/BagView.h"
#include "inventory/BagViewGo.h"
#include "tests/support/Game.h"
#include "tests/support/ShippedIds.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using namespace goods;
using namespace items;

class Bag : public GameTest {
protected:
    void open(const velkandrum::Setup& setup) {
        game.enterTown(setup);
        game.tapBuilding(BuildingKind::barn);
    }

    // Gives the ids in the order in which the cards are found, so the tests can compare the order
    // as well as the content.
    std::vector<int> cards() {
        std::vector<int> ids;
        for (const AppObject* card : game.findAll<AppObject>()) ids.push_back(card->id);
        return ids;
    }
};

TEST_F(Bag, EachTabListsWhatIsInStockInTheCataloguesOrder) {
    // Item 3 is set to 0 and must be left out; corn, wheat and the small pouch come from the stock
    // of a new game.
    open({.goods = {{bread, 2}}, .items = {{3, 0}, {paperBag, 1}}});
    EXPECT_THAT(cards(), ElementsAre(corn, wheat));
    game.tapButton(Text::TabFactoryGoods);
    EXPECT_THAT(cards(), ElementsAre(bread));
    game.tapButton(Text::TabItems);
    EXPECT_THAT(cards(), ElementsAre(smallPouch, paperBag));
}

TEST_F(Bag, AnotherTabStartsAtItsFirstCardAndTheChosenOneKeepsItsPlace) {
    // Every good in stock, so that the cards of both tabs overflow the window.
    open({.prepare = [](PlayerClass& player) {
        for (const auto& good : player.heroes) good->count = 1;
    }});
    const engine::TableView& list = *game.find<ListApp>()->table;
    const Game::TabbedScroll scroll =
        game.scrollAndChoose(list, Vec2{-600, 0}, Text::TabFarmGoods, Text::TabFactoryGoods);
    // Without a real scroll the comparison with the same tab would hold for 0 and prove nothing.
    ASSERT_GT(scroll.dragged, 0);
    EXPECT_EQ(scroll.afterTheSameTab, scroll.dragged);
    EXPECT_EQ(scroll.afterAnotherTab, 0);
}

TEST_F(Bag, ASaleIsPaidAndSavedAndTheLastUnitTakesItsCardAway) {
    open({.gold = 0, .goods = {{corn, 3}}});
    const int price = game.good(corn).price;
    game.tapRow(corn);
    // The quantity starts at 1, so minus is dim. Two presses reach all 3, where plus goes dim, and
    // one step back leaves 2, hence a total of twice the price.
    game.tapButton(frames::minusButtonDim);
    for (int press = 0; press < 2; ++press) game.tapButton(frames::plusButton);
    game.tapButton(frames::plusButtonDim);
    game.tapButton(frames::minusButton);
    EXPECT_TRUE(game.shows(fmt::sprintf("%s: %d", game.text(Text::Total), 2 * price)));

    game.tapButton(Text::Sell);
    EXPECT_TRUE(game.shows("1", &game.row(corn)));
    // Only one unit is left, so this sale needs no change of quantity and empties the card.
    game.tapRow(corn);
    game.tapButton(Text::Sell);
    EXPECT_THAT(cards(), ElementsAre(wheat));

    game.crashAndRestart();
    // The gold started at 0, so 2 units and then 1 make exactly three prices.
    EXPECT_EQ(game.character().gold, 3 * price);
    EXPECT_EQ(game.good(corn).count, 0);
}

TEST_F(Bag, AnItemGivesItsDrawsTimesTheQuantityWithOnePopUpForEachGood) {
    open({.level = 2, .goods = {{wheat, 0}, {corn, 0}}});
    game.tapButton(Text::TabItems);
    game.tapRow(smallPouch);
    // Makes the quantity 2, so the 3 wheat and 2 corn that are drawn become 6 and 4.
    game.tapButton(frames::plusButton);
    // The candidates are corn and wheat; a draw of exactly 1 is the first of them.
    game.outside.random.script({0.9F, 0.1F, 1, 0.6F, 0.5F});
    game.tapButton(Text::Use);
    EXPECT_THAT(game.texts(), IsSupersetOf({"+6", "+4"}));

    game.crashAndRestart();
    EXPECT_EQ(game.good(wheat).count, 6);
    EXPECT_EQ(game.good(corn).count, 4);
    // Two of the five pouches are used up.
    EXPECT_EQ(game.item(smallPouch).count, 3);
}

TEST_F(Bag, AnItemWithNothingToGiveYetIsKept) {
    open({.items = {{paperBag, 1}}});
    game.tapButton(Text::TabItems);
    game.tapRow(paperBag);
    game.tapButton(Text::Use);
    EXPECT_TRUE(game.shows(Text::NothingToDraw));
    // The bag must not be used up when it gives nothing.
    EXPECT_EQ(game.item(paperBag).count, 1);
}

TEST_F(Bag, AReportAboutNoCardChangesNone) {
    open({});
    // Bread and the paper bag have no card on the open tab. Corn has one, so there it is the kind,
    // 3, that must leave the card alone.
    for (const auto& [kind, id] : {std::pair(1, bread), std::pair(2, paperBag), std::pair(3, corn)}) {
        game.find<BagView>()->OkNap(kind, id);
        EXPECT_THAT(cards(), ElementsAre(corn, wheat));
    }
}

TEST_F(Bag, TakesNoInputUntilItsQuantityDialogHasClosed) {
    open({});
    game.tapRow(wheat);
    // Meant for the tab behind the open dialog; had it got through, the cards checked below would
    // be gone.
    game.tapButton(Text::TabFactoryGoods);
    game.tapButton(frames::close);
    EXPECT_EQ(game.find<BagViewGo>(), nullptr);
    EXPECT_EQ(game.good(wheat).count, 5);
    EXPECT_THAT(cards(), ElementsAre(corn, wheat));

    // The same tap works once the dialog has closed, and the tab is empty because no factory goods
    // are in stock.
    game.tapButton(Text::TabFactoryGoods);
    EXPECT_THAT(cards(), IsEmpty());
}

}  // namespace
}  // namespace velkandrum
