/*
 * Tests how the town's map handles touches and cells: scrolling and its limits, telling a tap from
 * a drag, several fingers, dialogs and overlapping cells. Touches go either straight to the engine
 * or through the game helper. The last test checks that cells which cannot be drawn are still
 * saved.
 */
#include "core/FrameNames.h"
#include "core/dialogs/SettingView.h"
#include "engine/app/Engine.h"
#include "tests/town/Town.h"
#include "town/ListHero.h"

namespace velkandrum {
namespace {

using engine::IsAt;
using Map = TownTest;

TEST_F(Map, EachAxisScrollsAsLongAsTheGroundCoversTheScreen) {
    game.enterTown();
    // The touch is cancelled instead of ended, so no swipe can count as a tap and open something.
    const auto swipe = [this](Vec2 way) {
        game.engine().touchBegan(0, {400, 240});
        game.engine().touchMoved(0, Vec2{400, 240} + way);
        game.engine().touchCancelled(0);
        return scrollPosition();
    };
    // The swipes build on one another, so their order matters. This one goes from x = 450 to the
    // limit of 1229. The next asks for one unit more in x, which is refused, while y still moves
    // by 804 from -80 to 724: an axis at its limit does not hold up the other.
    EXPECT_THAT(swipe({779, 0}), IsAt(1229, -80));
    EXPECT_THAT(swipe({1, 804}), IsAt(1229, 724));
    EXPECT_THAT(swipe({-1658, 1}), IsAt(-429, 724));
    EXPECT_THAT(swipe({-1, -968}), IsAt(-429, -244));
    EXPECT_THAT(swipe({0, -1}), IsAt(-429, -244));
}

TEST_F(Map, ATouchThatEndsWithinTwentyUnitsIsATap) {
    game.enterTown();
    const auto slideOverField = [this](float distance) {
        const Vec2 start = game.placeOf(plot(2));
        game.drag(start, start + Vec2{distance, 0});
        return game.find<ListHero>() != nullptr;
    };
    // The longer slide comes first because the one that counts as a tap opens the seed list over
    // the map.
    EXPECT_FALSE(slideOverField(20.5));
    EXPECT_TRUE(slideOverField(20));
}

TEST_F(Map, ASecondFingerNeitherScrollsNorTaps) {
    game.enterTown();
    const Vec2 before = scrollPosition();
    const Vec2 field = game.placeOf(plot(2));
    game.engine().touchBegan(0, {400, 300});
    // The second finger goes down and up on a field with hardly any movement, which would be a tap
    // if it were alone.
    game.engine().touchBegan(1, field);
    game.engine().touchMoved(1, field + Vec2{5, 5});
    game.engine().touchEnded(1, field);
    game.engine().touchMoved(0, {430, 300});
    game.engine().touchEnded(0, {430, 300});

    // Only the first finger's 30 units count.
    EXPECT_EQ(scrollPosition(), (before + Vec2{30, 0}));
    EXPECT_EQ(game.find<ListHero>(), nullptr);
}

TEST_F(Map, AFingerThatADialogInterruptedDoesNotKeepTheMap) {
    game.enterTown();
    game.engine().touchBegan(1, {400, 300});
    game.tapButton(townButton::settings);
    // The finger is lifted while the dialog is open, so the map may not see the touch end; it must
    // still scroll afterwards.
    game.engine().touchEnded(1, {400, 300});
    game.tapButton(Text::Cancel);
    EXPECT_TRUE(scrolls());
}

TEST_F(Map, TakesNoTouchesDuringItsZoomNorUnderADialogOpenedThen) {
    game.start();
    // The button is pressed directly, and the check follows at once, while the map is still
    // zooming in.
    game.button(frames::playButton).activate();
    EXPECT_FALSE(scrolls());

    game.tapButton(townButton::settings);
    ASSERT_NE(game.find<SettingView>(), nullptr);
    EXPECT_FALSE(scrolls());

    game.tapButton(Text::Cancel);
    EXPECT_TRUE(scrolls());
}

TEST_F(Map, OfOverlappingCellsTheEarlierInTheListTakesTheTap) {
    game.start();
    // The game must have started before this line, which reads the farmhouse's tile to put the
    // factory on the same one.
    game.enterTown({.cells = {{.kind = BuildingKind::factory, .tile = game.cell(BuildingKind::farmhouse).tile}}});
    game.tapBuilding(BuildingKind::factory);
    EXPECT_NE(game.find<SettingView>(), nullptr);
}

TEST_F(Map, ACellThatCannotBeShownStaysInTheSave) {
    game.enterTown({.prepare = [this](PlayerClass& player) {
        player.tiles.back()->id = 777;
        // The tiles run from 0 to 527, so 528 is the first beyond the end and -1 the last before
        // the start.
        game.cell(BuildingKind::barn).tile = 528;
        game.cell(BuildingKind::hallOfFame).tile = -1;
    }});
    game.restart();

    EXPECT_FALSE(game.showsPicture("mvhouse13.png"));
    EXPECT_FALSE(game.showsPicture("mvhouse14.png"));
    EXPECT_TRUE(game.outside.log.contains("kind 777"));
    EXPECT_TRUE(game.outside.log.contains("tile 528"));

    // Going back makes the game save, after a restart that has loaded the bad cells; each must be
    // written as it was.
    game.pressBack();
    EXPECT_NE(game.saved(SaveKind::Tiles, "tile", 777), "");
    EXPECT_EQ(game.saved(SaveKind::Tiles, "tile", BuildingKind::barn), "528");
    EXPECT_EQ(game.saved(SaveKind::Tiles, "tile", BuildingKind::hallOfFame), "-1");
}

}  // namespace
}  // namespace velkandrum
