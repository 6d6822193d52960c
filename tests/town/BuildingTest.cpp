/*
 * Plays through buying, placing, moving and destroying buildings by taps and drags, then checks
 * the screen and the player's state. A building being placed or moved is a ghost that follows the
 * drag until it is confirmed, cancelled or destroyed. The tests that crash the game read the state
 * again after the restart, so they pass only if the change had been saved by then.
 */
#include "core/FrameNames.h"
#include "core/widgets/ListApp.h"
#include "tests/town/Town.h"
#include "town/HouseView.h"

namespace velkandrum {
namespace {

constexpr int coop = BuildingKind::henCoop;
// The tests give this much of both currencies, so a total of 2 * 90,000 afterwards shows that
// neither was spent or refunded, whichever one the building is priced in.
constexpr int plenty = 90'000;

class Building : public TownTest {
protected:
    void enterWith(std::vector<Cell> cells = {}) {
        game.enterTown({.level = 30, .gold = plenty, .money = plenty, .cells = std::move(cells)});
    }

    // Goes through edit mode, so the town must be showing its edit button when this is called.
    // Once edit mode is on, tapping a building is enough to lift another.
    void lift(int id) {
        game.tapButton(townButton::edit);
        game.tapBuilding(id);
    }

    long blockedSquares() const { return std::ranges::count(game.pictures(), frames::blockedSquare); }

    /// The kinds whose cards show whole in the shop's window, from the left.
    std::vector<int> cardsInView() const {
        // The shop must be open, since the list is dereferenced without a check.
        const ListApp& list = *game.find<ListApp>();
        // Places are taken as the middle of a node, so half the width is subtracted to reach its
        // edge. A table at 400 that is 600 wide runs from 100 to 700; a card 140 wide counts at
        // 170 but not at 169, where its left edge falls to 99.
        const float left = game.placeOf(*list.table).x - list.table->contentSize().width / 2;
        const float right = left + list.table->contentSize().width;
        std::vector<int> kinds;
        for (const auto& card : list.rows) {
            const float middle = game.placeOf(*card).x;
            const float halfWidth = card->contentSize().width / 2;
            if (card->isInScene() && middle - halfWidth >= left && middle + halfWidth <= right)
                kinds.push_back(card->id);
        }
        return kinds;
    }
};

TEST_F(Building, TheShopSellsOnlyWhatIsAllowedAndAffordable) {
    game.enterTown({.level = 5, .gold = plenty, .money = plenty});
    // Each of the next kinds is given its own reason to be refused. This one has as many built as
    // may exist, so it is sold out.
    kind(coop).countexist = kind(coop).count;
    // One more than the player has of either currency, so the kind is too dear whichever it is
    // sold for.
    kind(BuildingKind::factory).pricem = plenty + 1;
    // The pet house sits exactly on both limits, 90,000 of 90,000 and level 5 of 5, and must still
    // be sold.
    kind(BuildingKind::petHouse).pricem = plenty;
    kind(BuildingKind::petHouse).lvr = 5;
    kind(BuildingKind::cowShed).lvr = 6;

    game.tapButton(townButton::shop);
    EXPECT_TRUE(game.shows(Text::SoldOut, &game.row(coop)));
    EXPECT_TRUE(game.shows(game.text(Text::LevelNeeded) + " 6", &game.row(BuildingKind::cowShed)));
    // The refused cards are tapped one after another in the same open shop; a ghost would mean
    // that one of them had been sold.
    for (const int refused : {coop, BuildingKind::factory, BuildingKind::cowShed}) game.tapRow(refused);
    EXPECT_EQ(ghostOf(game), nullptr);

    game.tapButton(Text::TabPlants);
    EXPECT_EQ(game.findAll<AppObject>().front()->id, flowerBed);
    game.tapButton(Text::TabBuildings);
    game.tapRow(BuildingKind::petHouse);
    EXPECT_EQ(game.find<HouseView>(), nullptr);
    EXPECT_NE(ghostOf(game), nullptr);
}

TEST_F(Building, AnotherTabOfTheShopStartsAtItsFirstCard) {
    game.enterTown({.level = 5, .gold = plenty, .money = plenty});
    game.tapButton(townButton::shop);
    const Vec2 middle = game.placeOf(*game.find<ListApp>()->table);
    game.drag(middle + Vec2{300, 0}, middle - Vec2{300, 0});
    game.wait(3);
    // Guards the check at the end: had the drag not scrolled the first card away, the next tab
    // would start at its first card without proving anything.
    ASSERT_THAT(cardsInView(), testing::Not(testing::Contains(BuildingKind::henCoop)));

    game.tapButton(Text::TabGarden);
    std::vector<int> garden;
    for (const auto& each : game.player().houses) {
        if (each->type == BuildingType::garden) garden.push_back(each->id);
    }
    // Needs at least four garden kinds in the player's list, whose order the shop must follow.
    // Four is how many whole cards the window holds.
    const std::vector<int> firstFour(garden.begin(), garden.begin() + 4);
    EXPECT_EQ(cardsInView(), firstFour);
}

TEST_F(Building, OneIsPaidForWhenPlacedAndAllOfItSurvivesACrash) {
    enterWith();
    // Worked out before placing, because the character's own count changes once the building
    // stands.
    const int cups = game.character().thecup + kind(coop).hoa;
    beginPlacing(game, coop);
    // A building not yet paid for can be cancelled but not destroyed, so that button must be
    // missing.
    EXPECT_FALSE(game.showsPicture(townButton::destroy));
    const int tile = dragGhostToFreeGround(game, coop);
    game.tapButton(townButton::mirror);
    game.tapButton(townButton::ok);
    EXPECT_TRUE(game.shows(std::to_string(cups)));
    EXPECT_TRUE(game.showsPicture(townButton::shop));

    game.crashAndRestart();
    EXPECT_EQ(game.cell(coop).tile, tile);
    EXPECT_TRUE(game.cell(coop).isFlippedX());
    EXPECT_EQ(kind(coop).countexist, 1);
    EXPECT_EQ(game.character().thecup, cups);
    EXPECT_EQ(game.character().balance(kind(coop).currency()), plenty - kind(coop).pricem);
}

TEST_F(Building, ABlockedGhostStaysUntilItIsCancelledAtNoCost) {
    enterWith();
    beginPlacing(game, BuildingKind::tradingPost);
    dragGhostTo(game, 0);
    // At tile 0, in the corner of the map, all six squares under the ghost are blocked.
    EXPECT_EQ(blockedSquares(), 6);
    dragGhostToFreeGround(game, BuildingKind::tradingPost);
    EXPECT_EQ(blockedSquares(), 0);
    dragGhostTo(game, game.cell(BuildingKind::barn).tile);
    EXPECT_GE(blockedSquares(), 4);

    game.tapButton(townButton::ok);
    EXPECT_TRUE(game.shows(Text::DoesNotFit));
    // While a ghost is up, a tap on a field must not reach it, or the seed list would open over
    // the placing.
    game.tapAt(game.placeOf(plot(2)));
    EXPECT_FALSE(game.shows(Text::Seeds));

    game.tapButton(townButton::cancel);
    EXPECT_EQ(ghostOf(game), nullptr);
    EXPECT_EQ(game.character().gold + game.character().money, 2 * plenty);
    EXPECT_TRUE(game.showsPicture(townButton::video));
}

TEST_F(Building, AMoveFreesTheOldGroundAndSurvivesACrash) {
    enterWith({{flowerBed}, {BuildingKind::petHouse}});
    const int oldTile = game.cell(flowerBed).tile;
    lift(flowerBed);
    // The ghost still hovers over the ground it was lifted from, which must not count as taken by
    // the building itself.
    EXPECT_EQ(blockedSquares(), 0);
    const int newTile = dragGhostToFreeGround(game, flowerBed);
    game.tapButton(townButton::ok);

    // Confirming a move leaves edit mode on, so this tap lifts the pet house without the edit
    // button.
    game.tapBuilding(BuildingKind::petHouse);
    dragGhostTo(game, newTile);
    // Exactly one square is blocked, the one where the flower bed now stands; its old tile below
    // must block none.
    EXPECT_EQ(blockedSquares(), 1);
    dragGhostTo(game, oldTile);
    EXPECT_EQ(blockedSquares(), 0);

    game.crashAndRestart();
    EXPECT_EQ(game.cell(flowerBed).tile, newTile);
}

TEST_F(Building, ALiftedOneGoesBackUnchangedOnCancellingOrLeaving) {
    enterWith({{coop}});
    const Vec2 place = game.cell(coop).position();
    // Leaving comes first because the second round taps the edit button again, and the returned
    // town shows it.
    for (const bool leaves : {true, false}) {
        lift(coop);
        game.tapButton(townButton::mirror);
        dragGhostToFreeGround(game, coop);
        leaves ? leaveAndReturn() : game.tapButton(townButton::cancel);

        EXPECT_TRUE(game.cell(coop).isInScene());
        EXPECT_EQ(game.cell(coop).position(), place);
        EXPECT_FALSE(game.cell(coop).isFlippedX());
    }
}

TEST_F(Building, DestroyingOneTakesItsCupsRefundsNothingAndSurvivesACrash) {
    enterWith({{coop}});
    // Taken before the building goes: destroying it must take back the same `hoa` that placing it
    // gave.
    const int cups = game.character().thecup - kind(coop).hoa;
    lift(coop);
    game.tapButton(townButton::destroy);
    EXPECT_TRUE(game.shows(std::to_string(cups)));
    // Destroying ends the lift but not edit mode, so the button for leaving that mode is back.
    EXPECT_TRUE(game.showsPicture(townButton::endEdit));

    game.crashAndRestart();
    EXPECT_FALSE(game.showsPicture("mvhouse7.png"));
    EXPECT_EQ(kind(coop).countexist, 0);
    EXPECT_EQ(game.character().gold + game.character().money, 2 * plenty);
}

TEST_F(Building, TappingAFieldPutsALiftedOneBackAndEditModeCanStillBeLeft) {
    enterWith({{coop}});
    lift(coop);
    // Edit mode cannot be ended while a building is lifted; the button returns once the building
    // is back on its ground.
    EXPECT_FALSE(game.showsPicture(townButton::endEdit));
    game.tapAt(game.placeOf(plot(3)));
    EXPECT_TRUE(game.shows(Text::CannotMove));
    EXPECT_TRUE(game.cell(coop).isInScene());
    EXPECT_FALSE(game.showsPicture(townButton::ok));

    game.tapButton(townButton::endEdit);
    EXPECT_TRUE(game.showsPicture(townButton::shop));
}

TEST_F(Building, EditModeKeepsTheRewardsHiddenAndTheLocksQuiet) {
    enterWith();
    // This tap on a lock in edit mode must not offer to clear it, as the same tap does outside
    // that mode.
    lift(bramble);
    // Lets a tick pass, so that a reward button brought back by the town's update would be seen.
    game.skip(1);
    EXPECT_FALSE(game.shows(Text::ClearLock));
    EXPECT_FALSE(game.showsPicture(townButton::video));
    EXPECT_FALSE(game.button(townButton::settings).isEnabled());
}

}  // namespace
}  // namespace velkandrum
