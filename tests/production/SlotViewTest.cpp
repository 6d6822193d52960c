/*
 * Follows runs in pens and on the trade road from their start to the collection of their goods, on
 * a clock that the tests move. A run stores the second at which it ends; a tick after that second
 * collects it, and finishing it earlier costs a price that falls with the time left. Slots are
 * bought in turn, which raises the level of the building's cell. Tests that use `openRecorded`
 * bypass the town, so they fill in the player's selection themselves.
 */
#include "core/FrameNames.h"
#include "production/AnimalView.h"
#include "production/Runs.h"
#include "production/SilkroadView.h"
#include "tests/production/Production.h"

namespace velkandrum {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int coop = BuildingKind::henCoop;
constexpr int post = BuildingKind::tradingPost;

TEST(FinishPrice, IsOneMoreForEveryFullFifteenSeconds) {
    // Whole fifteens of the time left, plus one: 14 / 15 is 0 and gives 1, 15 / 15 is 1 and gives
    // 2, 60 / 15 is 4 and gives 5.
    for (const auto& [seconds, price] : std::map<UnixTime, int>{{0, 1}, {14, 1}, {15, 2}, {60, 5}}) {
        EXPECT_EQ(finishPrice(seconds), price) << seconds;
    }
}

class Slots : public ProductionTest {
protected:
    AnimalObjectOpen& slot(int id) { return *game.player().animals.find(id); }
};

using Pen = Slots;
using TradeRoad = Slots;

TEST_F(Pen, RunsSurviveACrashAndAreCollectedOnceTheirLastSecondHasPassed) {
    visit({coop, 2}, {.prepare = [](PlayerClass& player) { setOrder(player, 1, {{goods::egg, 6}}); }});
    game.tapButton(Text::Feed);
    game.crashAndRestart();
    game.tapBuilding(coop);

    // At the end second itself the run still stands, with 0 seconds left and a price of 1; the
    // next second collects it.
    skipUntil(slot(1).time, 0);
    EXPECT_THAT(textsOfRow(2), IsSupersetOf({"00:00", "1"}));
    EXPECT_EQ(game.good(goods::egg).count, 0);
    EXPECT_TRUE(game.showsPicture(frames::orderMarker));

    game.skip(1);
    // Two slots of 3 eggs each, just enough for the order for 6, so its marker goes away.
    EXPECT_TRUE(game.shows("6", game.find<AnimalView>()));
    EXPECT_FALSE(game.showsPicture(frames::orderMarker));
    EXPECT_FALSE(canTapRow(1));

    game.crashAndRestart();
    EXPECT_EQ(game.good(goods::egg).count, 6);
    EXPECT_FALSE(slot(1).isok);
}

TEST_F(Pen, ARunThatEndedBehindAClosedDoorShowsNoTimeLeft) {
    visit({coop}, {});
    game.tapButton(Text::Feed);
    game.tapButton(frames::close);
    // The run is still there when the dialog opens again, its overdue time shown as 0 rather than
    // as a negative one.
    game.skip(3600);
    game.tapBuilding(coop);
    EXPECT_THAT(textsOfRow(1), IsSupersetOf({"00:00", "1"}));
}

TEST_F(Pen, FinishingAtOnceCostsThePriceShown) {
    visit({coop, 2}, {.money = 2});
    game.tapButton(Text::Feed);
    // 30 / 15 + 1 = 3 is more than the money of 2, so the tap must leave the run going.
    skipUntil(slot(1).time, 30);
    EXPECT_EQ(game.label("3", &game.row(1)).color(), colors::red);
    game.tapRow(1);
    EXPECT_TRUE(slot(1).isok);

    // 20 / 15 + 1 = 2, which takes all the money and brings in the 3 eggs of slot 1, while slot 2
    // runs on.
    skipUntil(slot(1).time, 20);
    EXPECT_EQ(game.label("2", &game.row(1)).color(), colors::green);
    game.tapRow(1);
    game.crashAndRestart();
    EXPECT_EQ(game.character().money, 0);
    EXPECT_EQ(game.good(goods::egg).count, 3);
    EXPECT_TRUE(!slot(1).isok && slot(2).isok);
}

TEST_F(Pen, SlotsAreBoughtInTurnAndSurviveACrash) {
    visit({coop}, {.gold = 2220});
    EXPECT_EQ(game.label("2220", &game.row(2)).color(), colors::green);
    EXPECT_FALSE(canTapRow(3));

    game.tapRow(2);
    EXPECT_THAT(textsOfRow(2), ElementsAre(game.text(Text::FinishNow)));
    EXPECT_FALSE(canTapRow(2));
    EXPECT_EQ(game.label("4220", &game.row(3)).color(), colors::red);
    game.tapRow(3);
    EXPECT_TRUE(game.shows(Text::NotEnough));

    game.crashAndRestart();
    EXPECT_EQ(game.character().gold, 0);
    EXPECT_EQ(game.cell(coop).lv, 2);
}

TEST_F(Pen, ARunInALockedSlotIsNeverCollected) {
    // Slot 3 is marked as running although this coop has just its first slot open.
    visit({coop}, {.prepare = [](PlayerClass& player) { player.animals.find(3)->isok = true; }});
    game.skip(1);
    EXPECT_EQ(game.good(goods::egg).count, 0);
}

TEST_F(Pen, WithAnUnknownGoodStartsNothing) {
    game.enterTown({.cells = {{coop}}});
    slot(1).type = game.player().selectid = goods::unknown;
    game.player().selectvalue = 1;
    openRecorded<AnimalView>(game.cell(coop));
    game.tapButton(Text::Feed);
    game.skip(1);
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(Pen, ItsRunningCardsStayDimOnceItCloses) {
    game.enterTown({.cells = {{coop}}});
    game.player().selectid = firstGoodOf(coop);
    // Two slots run because of this value, although no second slot was bought for the cell.
    game.player().selectvalue = 2;
    // Its closing report is only noted, so that the closed dialog stays for the tick.
    openRecorded<AnimalView>(game.cell(coop));
    game.tapButton(Text::Feed);
    ASSERT_TRUE(canTapRow(1) && canTapRow(2));
    const std::vector<std::string> countdown = textsOfRow(1);

    game.button(frames::close).activate();
    game.skip(1);
    // The changed text proves that the tick still reached the closed dialog, so the cards stayed
    // dim through an update.
    EXPECT_NE(textsOfRow(1), countdown);
    EXPECT_FALSE(canTapRow(1));
    EXPECT_FALSE(canTapRow(2));
    EXPECT_THAT(takeReports(), Contains(Report{Code::Pen, 0}));
}

TEST_F(TradeRoad, EachCartCrossesItsCardAndBringsItsOwnGood) {
    visit({post}, {.gold = 5000, .money = 100});
    game.tapRow(22);
    EXPECT_TRUE(game.shows("10000", &game.row(23)));
    game.tapButton(Text::SetOff);
    game.crashAndRestart();
    game.tapBuilding(post);

    // Half of the tea's running time is left, so the cart stands halfway across its card.
    skipUntil(slot(21).time, game.good(goods::tea).timethuhoach / 2);
    const auto pictures = game.findAll<Sprite>(&game.row(21));
    EXPECT_FLOAT_EQ((*std::ranges::find(pictures, frames::tradeCart, &Sprite::frameName))->x(), 310);

    game.tapRow(22);
    EXPECT_EQ(game.good(goods::spices).count, 3);
    EXPECT_EQ(game.good(goods::tea).count, 0);
    skipUntil(slot(21).time, -1);
    EXPECT_EQ(game.good(goods::tea).count, 3);

    game.tapButton(frames::close);
    EXPECT_EQ(game.find<SilkroadView>(), nullptr);
}

TEST_F(TradeRoad, ReportsEachOccasionOnceAndCopesWithRunsOfNoLength) {
    game.enterTown({.gold = 5000, .money = 1, .cells = {{post}}});
    game.player().selectvalue = 1;
    game.good(goods::tea).timethuhoach = game.good(goods::spices).timethuhoach = 0;
    auto& road = openRecorded<SilkroadView>();

    // Slot 23 cannot be bought before 22, slot 21 has no run to finish, and 404 is no slot: none
    // of these calls may report.
    road.openAnimal(23, game.cell(post));
    road.finishFacSelect(21);
    road.finishFacSelect(404);
    EXPECT_THAT(takeReports(), IsEmpty());

    road.openAnimal(22, game.cell(post));
    EXPECT_THAT(takeReports(), ElementsAre(balances, saving(Code::SaveCharacters), saving(Code::SaveBuildingKinds),
                                           saving(Code::SavePenSlots), saving(Code::SaveCells)));
    game.tapButton(Text::SetOff);
    game.skip(1);
    // Starting saves the slots; the next tick collects, which saves the goods and then the slots
    // again.
    EXPECT_THAT(takeReports(),
                ElementsAre(saving(Code::SavePenSlots), saving(Code::SaveGoods), saving(Code::SavePenSlots)));
}

}  // namespace
}  // namespace velkandrum
