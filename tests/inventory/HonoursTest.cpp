// The achievements, the level-up dialog and the ranking.

#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "core/widgets/ItemSlot.h"
#include "core/widgets/ListApp.h"
#include "inventory/OpenLevelUp.h"
#include "inventory/RankView.h"
#include "tests/support/Game.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Achievements = GameTest;

TEST_F(Achievements, AClaimPaysOnceAndItsItemsSurviveACrash) {
    // Ids of achievements, which differ from the levels they stand for.
    constexpr int levelTwo = 1;
    constexpr int levelFive = 3;
    // Both reward items start at 0, so the counts at the end are what was paid. Only the first
    // achievement is marked as reached.
    game.enterTown(
        {.items = {{1, 0}, {2, 0}}, .prepare = [](PlayerClass& player) { player.archis.find(levelTwo)->isok = true; }});
    game.tapBuilding(BuildingKind::trophyHall);
    EXPECT_TRUE(game.shows(Text::Claimable, &game.row(levelTwo)));
    // The second tap on the same row must pay nothing more, and neither must the row that has not
    // been reached.
    for (const int id : {levelTwo, levelTwo, levelFive}) game.tapRow(id);

    game.crashAndRestart();
    game.tapBuilding(BuildingKind::trophyHall);
    // One more try after the restart, to see that the claim itself was saved along with the items.
    game.tapRow(levelTwo);
    EXPECT_TRUE(game.shows(Text::Claimed, &game.row(levelTwo)));
    EXPECT_TRUE(game.shows(Text::NotReached, &game.row(levelFive)));
    // A second payment would make these 4 and 2.
    EXPECT_EQ(game.item(1).count, 2);
    EXPECT_EQ(game.item(2).count, 1);
}

TEST_F(Achievements, AnUnknownRewardIsLockedAndTheOtherIsDescribedAndPaid) {
    game.enterTown();
    ArchiObjectOpen& achievement = *game.player().archis.find(1);
    achievement.isok = true;
    // No item has the id 99, so one reward is unknown while item 2 stays a normal one.
    achievement.it = {99, 2};
    game.tapBuilding(BuildingKind::trophyHall);
    EXPECT_TRUE(game.showsPicture(frames::lockedSlot, &game.row(1)));

    // The slot found in the row is the one of item 2, as its description shows.
    game.tap(*game.find<ItemSlot>(&game.row(1)));
    EXPECT_TRUE(game.shows(game.item(2).des));
    game.tapRow(1);
    EXPECT_EQ(game.item(2).count, 1);
}

using LevelUp = GameTest;

TEST_F(LevelUp, SharingEndsTheDialogAtOnceAndGivesTheTownBack) {
    game.enterTown({.level = 7});
    // Drops the calls made while the town opened, so that the list below holds those of the dialog
    // and the sharing alone.
    game.outside.java.calls.clear();
    // Opens the dialog through the town's own action, without earning a level first.
    game.town()->actionDelegate(Code::OrdersLevelUp, 0);
    game.settle();
    EXPECT_TRUE(game.shows("7", game.find<OpenLevelUp>()));

    game.tapButton(Text::Share);
    // The order counts too; the 7 passed to the share dialog is the player's level.
    EXPECT_THAT(game.outside.java.calls, ElementsAre("addAds2()", "removeAds()", "openDialogShare(3, 0, 7, 0)"));
    // A single press leaves the town, so no dialog was left to take it.
    game.pressBack();
    EXPECT_EQ(game.town(), nullptr);
}

class Ranking : public GameTest {
protected:
    // Ids from the first place to the last; the player's own row has the id 0.
    std::vector<int> places() {
        std::vector<int> ids;
        for (const AppObject* row : game.findAll<AppObject>()) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(Ranking, SortsByItsTabAndListsEveryPlace) {
    // High enough to put the player above the rivals, so that their row comes first.
    game.enterTown({.level = 99});
    game.tapBuilding(BuildingKind::hallOfFame);
    // Thirty rivals and the player.
    EXPECT_THAT(places(), SizeIs(31));
    EXPECT_EQ(places().front(), 0);
    // The first place shows no number among its texts, whereas the last place shows its 31.
    EXPECT_THAT(game.texts(&game.row(0)), ElementsAre("Farmer", game.text(Text::Level) + " 99"));

    game.tapButton(Text::Cups);
    EXPECT_THAT(places(), SizeIs(31));
    // From most cups to fewest; equal neighbours are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(game.player().ranking, std::greater(), &RankObject::cup));

    game.tapButton(frames::close);
    game.tapBuilding(BuildingKind::hallOfFame);
    // Opening the view again must not add the player a second time.
    EXPECT_THAT(game.player().ranking, SizeIs(31));
}

TEST_F(Ranking, AnotherTabStartsAtTheFirstPlaceAndTheChosenOneKeepsItsPlace) {
    game.enterTown();
    game.tapBuilding(BuildingKind::hallOfFame);
    const engine::TableView& list = *game.find<ListApp>()->table;
    const Game::TabbedScroll scroll = game.scrollAndChoose(list, Vec2{0, 300}, Text::Level, Text::Cups);
    // A list that did not move would make the next check pass with 0 on both sides.
    ASSERT_GT(scroll.dragged, 0);
    EXPECT_EQ(scroll.afterTheSameTab, scroll.dragged);
    EXPECT_EQ(scroll.afterAnotherTab, 0);
}

// The rivals start at level 50, so a new player comes last by level and by cups.
TEST_F(Ranking, ANewPlayerSeesTheirOwnRowInLastPlaceOnBothTabs) {
    game.enterTown();
    const std::string level = game.text(Text::Level) + " " + std::to_string(game.character().lv);
    const std::string cups = game.text(Text::Cups) + " " + std::to_string(game.character().thecup);
    game.tapBuilding(BuildingKind::hallOfFame);
    // The id 0 at the end is the player, below all thirty rivals.
    EXPECT_EQ(places().back(), 0);
    EXPECT_THAT(game.texts(&game.row(0)), ElementsAre("31", "Farmer", level));

    game.tapButton(Text::Cups);
    EXPECT_EQ(places().back(), 0);
    EXPECT_THAT(game.texts(&game.row(0)), ElementsAre("31", "Farmer", cups));
}

}  // namespace
}  // namespace velkandrum
