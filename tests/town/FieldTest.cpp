/*
 * Tests the life of a field: planting, growth, countdown, harvest, and the opening of new fields
 * and clearing of locks. Time is moved by skipping the fake clock, and a field's pictures and
 * texts are then read as the player would see them. Restarts and crashes in between show what has
 * been saved.
 */
#include "core/FrameNames.h"
#include "core/Sound.h"
#include "core/widgets/AppObject.h"
#include "core/widgets/Colors.h"
#include "tests/town/Town.h"
#include "town/HouseViewOpen.h"
#include "town/ListHero.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Crops : public TownTest {
protected:
    // The growing time is changed before the seed is tapped, so that the planting uses it. The
    // wheat goes into field 2.
    void plantWheat(int growingTime) {
        game.enterTown();
        game.good(goods::wheat).timethuhoach = growingTime;
        game.tap(plot(2));
        game.tapRow(goods::wheat);
    }

    /// Plays one tick with that many seconds left, and gives what the field then shows.
    std::vector<std::string> picturesWithLeft(int seconds) {
        // The field's `time` is when the crop is due, so a crop due at 1061 with 30 seconds asked
        // for moves the clock to 1031. A negative number goes past the due time. Time only moves
        // forward, so calls within a test must ask for ever fewer seconds.
        game.skip(static_cast<int>(plot(2).time - game.outside.clock.now()) - seconds);
        return game.pictures(&plot(2));
    }
};

TEST_F(Crops, GrowInThreeStagesAndTheirHarvestSurvivesACrash) {
    plantWheat(61);
    const int stock = game.good(goods::wheat).count;
    // Of 61 seconds, 30 left still shows the first picture and 29 the second, so the change falls
    // just past the middle.
    EXPECT_THAT(picturesWithLeft(30), ElementsAre("heroicon1_1.png"));
    EXPECT_THAT(picturesWithLeft(29), ElementsAre("heroicon1_2.png"));
    EXPECT_EQ(game.outside.audio.effects.back(), sound::growth);
    // The crop is not ripe at the very second it is due, but one second later.
    EXPECT_THAT(picturesWithLeft(0), ElementsAre("heroicon1_2.png"));
    EXPECT_THAT(picturesWithLeft(-1), ElementsAre("heroicon1_3.png", frames::ripeMark));
    // The ripe crop must survive an orderly restart first, and the harvest below a crash.
    game.restart();

    game.tap(plot(2));
    EXPECT_THAT(game.pictures(&plot(2)), IsEmpty());
    game.crashAndRestart();
    EXPECT_EQ(game.good(goods::wheat).count, stock + 5);
    EXPECT_EQ(plot(2).hoid, 0);
}

TEST_F(Crops, APlantingSurvivesACrash) {
    plantWheat(60);
    game.crashAndRestart();
    EXPECT_THAT(game.pictures(&plot(2)), ElementsAre("heroicon1_1.png"));
}

TEST_F(Crops, ATapSwitchesTheCountdownWhichStopsAtZero) {
    plantWheat(4000);
    game.tap(plot(2));
    picturesWithLeft(3725);
    // Minutes are not folded into hours: 3725 seconds are 62 * 60 + 5.
    EXPECT_THAT(game.texts(&plot(2)), ElementsAre("62:05"));
    game.tap(plot(2));
    EXPECT_THAT(game.texts(&plot(2)), IsEmpty());

    game.tap(plot(2));
    // One tick moves the crop on by one stage at most. Though 500 seconds overdue, it goes from
    // the first picture to the second, and the countdown stays at zero instead of turning
    // negative. The next tick ripens it and removes the countdown.
    EXPECT_THAT(picturesWithLeft(-500), ElementsAre("heroicon1_2.png"));
    EXPECT_THAT(game.texts(&plot(2)), ElementsAre("00:00"));
    picturesWithLeft(-501);
    EXPECT_EQ(plot(2).lv, 3);
    EXPECT_THAT(game.texts(&plot(2)), IsEmpty());
}

TEST_F(Crops, ASecondVisitShowsEachPictureOnceAndNoOldCountdown) {
    plantWheat(600);
    game.tap(plot(2));
    leaveAndReturn();
    game.skip(1);
    EXPECT_THAT(game.pictures(&plot(2)), ElementsAre("heroicon1_1.png"));
    EXPECT_THAT(game.pictures(&plot(7)), ElementsAre(frames::forSaleSign));
    // The countdown was on when the town was left; it starts hidden again, so the single tap below
    // turns it on.
    EXPECT_THAT(game.texts(&plot(2)), IsEmpty());

    game.tap(plot(2));
    picturesWithLeft(365);
    EXPECT_THAT(game.texts(&plot(2)), ElementsAre("06:05"));
}

TEST_F(Crops, AnUnknownOneLeavesAnEmptyField) {
    // The field is made to hold a ripe crop of a kind that does not exist, as a damaged save
    // might.
    game.enterTown({.prepare = [this](PlayerClass&) {
        plot(2).hoid = 999;
        plot(2).lv = 3;
    }});
    EXPECT_TRUE(game.outside.log.contains("no good 999"));
    game.tap(plot(2));
    // The tap opens the seed list instead of harvesting, so the field counts as empty.
    EXPECT_NE(game.find<ListHero>(), nullptr);
}

TEST_F(Crops, TheSeedListFollowsTheLevelAndLeavesNoMarkBehind) {
    constexpr int pumpkin = 7;
    // The game is started before the town is entered because the setup below reads the pumpkin's
    // level from the loaded goods.
    game.start();
    game.enterTown({.level = game.good(pumpkin).lvr, .goods = {{pumpkin, 12}}});
    game.tap(plot(2));
    EXPECT_THAT(game.pictures(&plot(2)), ElementsAre(frames::chosenFieldMark));
    EXPECT_EQ(game.findAll<AppObject>().size(), 7);
    EXPECT_TRUE(game.shows("12", &game.row(pumpkin)));

    game.tapButton(frames::close);
    EXPECT_THAT(game.pictures(&plot(2)), IsEmpty());
    EXPECT_TRUE(scrolls());
}

using Expansion = TownTest;

TEST_F(Expansion, FieldsOpenInTurnAtARisingPriceAndSurviveACrash) {
    game.enterTown({.level = 2, .gold = 5000, .prepare = [](PlayerClass& player) { player.character->thecup = 300; }});
    // Field 8 cannot be bought while field 7 is still closed, so tapping it opens no dialog.
    game.tap(plot(8));
    EXPECT_EQ(game.find<HouseViewOpen>(), nullptr);

    game.tap(plot(7));
    // Each label gives what is needed, then what the player has; level and cups are met exactly,
    // which is enough.
    EXPECT_THAT(game.texts(game.find<HouseViewOpen>()), testing::IsSupersetOf({"2000/5000", "2/2", "300/300"}));
    game.tapButton(Text::Ok);
    EXPECT_EQ(plot(7).frameName(), "mvhouse4.png");
    EXPECT_THAT(game.pictures(&plot(7)), IsEmpty());
    EXPECT_THAT(game.pictures(&plot(8)), ElementsAre(frames::forSaleSign));

    game.crashAndRestart();
    game.tap(plot(8));
    // The 3000 left of 5000 shows that the first price of 2000 was saved as paid, and the next
    // field costs 4000.
    EXPECT_TRUE(game.shows("4000/3000"));
}

TEST_F(Expansion, EachRequirementAloneHoldsItBack) {
    game.enterTown();
    CharObject& character = game.character();
    for (const auto& [lacking, label] :
         {std::pair{&character.gold, "2000/1999"}, {&character.lv, "2/1"}, {&character.thecup, "300/299"}}) {
        // All three are put back to exactly what is needed in each round, then one is lowered by
        // one. Without this, the shortage of an earlier round would remain and hide which
        // requirement held the field back.
        std::tie(character.gold, character.lv, character.thecup) = std::tuple(2000, 2, 300);
        --*lacking;
        game.tap(plot(7));
        EXPECT_EQ(game.label(label).color(), colors::red);
        // Confirming must be refused and leave the dialog open, since the next line still has to
        // find its cancel button.
        game.tapButton(Text::Ok);
        game.tapButton(Text::Cancel);
        EXPECT_FALSE(plot(7).isenable) << label;
    }
}

TEST_F(Expansion, AClearedLockFreesItsGroundForGoodAndMakesTheNextDearer) {
    game.enterTown({.level = 5, .gold = 9000, .prepare = [](PlayerClass& player) { player.character->thecup = 300; }});
    const int tile = game.cell(bramble).tile;
    game.tapBuilding(bramble);
    const std::size_t cells = game.player().tiles.size();
    game.tapButton(Text::Ok);

    game.character().money = 1000;
    beginPlacing(game, BuildingKind::petHouse);
    dragGhostTo(game, tile);
    EXPECT_TRUE(game.player().canbuild);

    game.crashAndRestart();
    // One cell fewer: the lock is gone for good, and the pet house, still a ghost at the crash,
    // added none.
    EXPECT_EQ(game.player().tiles.size(), cells - 1);
    game.tapBuilding(bramble);
    // Of 9000 gold, 8000 is left, so the first lock cost 1000; the next costs 2000.
    EXPECT_TRUE(game.shows("2000/8000"));
}

}  // namespace
}  // namespace velkandrum
