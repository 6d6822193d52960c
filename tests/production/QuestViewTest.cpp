/*
 * Plays the orders board from the outside, tapping cards and the Deliver button and then reading
 * the player, the save or the reports. `fillBoard` first makes each order impossible to meet, so
 * that just the ones a test sets afterwards can be delivered. Tests that restart the game check
 * what was saved; those that use `openRecorded` have a recorder in place of the town and check the
 * reports and their order.
 */
#include "core/FrameNames.h"
#include "inventory/OpenLevelUp.h"
#include "production/OrderCard.h"
#include "production/QuestView.h"
#include "tests/production/Production.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OrdersBoard : public ProductionTest {
protected:
    /// Every row asks for more corn than there is.
    static void fillBoard(PlayerClass& player) {
        for (const auto& order : player.quests) setOrder(player, order->id, {{goods::corn, 500}});
    }

    void openBoard() { game.tapBuilding(BuildingKind::ordersBoard); }
    OrderCard& card(int position) { return *game.findAll<OrderCard>().at(position); }
    bool isTicked(int position) { return game.showsPicture(frames::orderTick, &card(position)); }
    bool canDeliver() { return game.button(Text::Deliver).isEnabled(); }

    // Finds the first enabled field in tile order. The town must have one, since the result is
    // dereferenced at once.
    HouseObject& openField() {
        const auto isOpenField = [](const auto& cell) { return cell->id == BuildingKind::field && cell->isenable; };
        return **std::ranges::find_if(game.player().tiles, isOpenField);
    }

    void growWheat() {
        game.tap(openField());
        game.tapRow(goods::wheat);
        game.skip(game.good(goods::wheat).timethuhoach + 1);
        game.skip(2);
        game.tap(openField());
    }
};

TEST_F(OrdersBoard, ANewPlayerGrowsWheatAndDeliversItUntilTheNextLevel) {
    game.enterTown();
    // The level is tested before `canDeliver`, because the rise to level 2 closes the board and
    // takes its button away. The limit of 60 rounds keeps the loop finite if that rise does not
    // come.
    for (int round = 0; round < 60 && game.character().lv == 1; ++round) {
        growWheat();
        openBoard();
        while (game.character().lv == 1 && canDeliver()) game.tapButton(Text::Deliver);
        if (game.character().lv == 1) game.tapButton(frames::close);
    }
    EXPECT_EQ(game.find<QuestView>(), nullptr);
    EXPECT_NE(game.find<OpenLevelUp>(), nullptr);

    game.crashAndRestart();
    EXPECT_EQ(game.character().lv, 2);
    EXPECT_TRUE(game.player().getArchiOpenById(1)->isok);
}

TEST_F(OrdersBoard, SelectsTheFirstDeliverableOrderAndADeliverySurvivesACrash) {
    game.enterTown({.gold = 0, .goods = {{goods::wheat, 5}, {goods::corn, 3}}, .prepare = [](PlayerClass& player) {
                        fillBoard(player);
                        setOrder(player, 3, {{goods::wheat, 5}, {goods::corn, 1}}).gold = 70;
                        setOrder(player, 5, {{goods::wheat, 1}});
                    }});
    openBoard();
    // Positions count from 0 and order ids from 1: orders 3 and 5 are cards 2 and 4.
    EXPECT_TRUE(isTicked(2) && isTicked(4) && !isTicked(0));
    EXPECT_EQ(game.label("5/5").color(), colors::green);

    game.tap(card(0));
    EXPECT_EQ(game.label("500/3").color(), colors::red);
    EXPECT_FALSE(canDeliver());

    game.tap(card(2));
    game.tapButton(Text::Deliver);
    // The delivery used up all 5 wheat, so order 5, which needs 1, loses its tick.
    EXPECT_FALSE(isTicked(4));
    EXPECT_FALSE(card(0).isEnabled());
    EXPECT_TRUE(game.shows(std::to_string(card(2).order.gold), &card(2)));

    game.crashAndRestart();
    EXPECT_EQ(game.character().gold, 70);
    EXPECT_EQ(game.good(goods::wheat).count, 0);
    EXPECT_EQ(game.good(goods::corn).count, 2);
    // The row already holds the next order: the old one had corn in its second slot.
    EXPECT_THAT(game.player().getQuestOpenById(3)->ho, ElementsAre(goods::wheat, 0, 0, 0, 0));
}

TEST_F(OrdersBoard, OnlyTheFinalLevelOfARiseCountsForAnAchievement) {
    game.enterTown({.level = 3, .prepare = fillBoard});
    // 510 completes level 3 and 750 completes level 4, so this order ends exactly at the start of
    // level 5 with 0 left over.
    setOrder(game.player(), 1, {}).exp = 510 + 750;
    setOrder(game.player(), 2, {}).exp = 99'000;
    openRecorded<QuestView>();
    EXPECT_THAT(takeReports(), IsEmpty());

    game.tapButton(Text::Deliver);
    EXPECT_EQ(game.character().lv, 5);
    EXPECT_EQ(game.character().exp, 0);
    EXPECT_THAT(takeReports(), ElementsAre(balances, Report{Code::Refresh, 2}, saving(Code::SaveCharacters),
                                           saving(Code::SaveGoods), saving(Code::SaveOrders),
                                           Report{Code::CheckAchievement, 3}, Report{Code::OrdersLevelUp, 0}));

    // The recorder does not act on the level-up report, so the board is still open for a second
    // delivery.
    game.tapButton(Text::Deliver);
    EXPECT_EQ(game.character().lv, 21);
    EXPECT_THAT(takeReports(), ElementsAre(balances, testing::_, testing::_, testing::_, saving(Code::SaveOrders),
                                           Report{Code::OrdersLevelUp, 0}));
}

TEST_F(OrdersBoard, AGoodNamedTwiceIsNeededInItsSumAndAnUnknownOneIsReplaced) {
    game.enterTown({.goods = {{goods::corn, 6}}, .prepare = [](PlayerClass& player) {
                        fillBoard(player);
                        // Each amount alone is within the 6 in stock, but 3 + 4 = 7 is not.
                        setOrder(player, 1, {{goods::corn, 3}, {goods::corn, 4}});
                        setOrder(player, 2, {{goods::unknown, 1}});
                    }});
    // With wheat left, an order for it put in place of the unknown good could be delivered, and
    // `canDeliver` would be true.
    game.good(goods::wheat).count = 0;
    openBoard();
    EXPECT_FALSE(canDeliver());
    EXPECT_EQ(game.label("3/6").color(), colors::red);
    EXPECT_EQ(game.saved(SaveKind::Orders, "ho1", 2), "1");
}

TEST_F(OrdersBoard, OpensAndClosesWithNoOrdersAndNoTitle) {
    game.enterTown();
    game.player().quests.clear();
    game.player().houses.clear();
    openRecorded<QuestView>();
    game.tapButton(Text::Deliver);
    game.tapButton(frames::close);
    EXPECT_THAT(takeReports(), ElementsAre(Report{Code::Orders, 0}));
}

}  // namespace
}  // namespace velkandrum
