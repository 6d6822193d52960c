/*
 * Walks from the map of worlds into the stages of one world and on to a level. The player's
 * highest stage, set before the map opens, decides what is passed, current or locked in both
 * dialogs. Marks and stages are found by their pictures and numbers, so the tests need no
 * coordinates.
 */
#include "adventure/WorldView.h"
#include "adventure/WorldViewGo.h"
#include "core/FrameNames.h"
#include "core/state/BuildingKind.h"
#include "tests/adventure/Adventure.h"

namespace velkandrum {
namespace {

using namespace adventure;
using testing::IsSupersetOf;

class Worlds : public GameTest {
protected:
    void SetUp() override { game.enterTown(); }

    void openMapAt(int highestStage) {
        game.character().vuotaiid = highestStage;
        open(game, &city::cityVuotaiCallback);
    }

    /// One letter a world: passed, current or locked.
    std::string marks() const {
        // Other pictures on the map are skipped; the letters come in the order in which the marks
        // are found.
        const std::map<std::string_view, char> letters{
            {frames::passedWorld, 'p'}, {frames::currentWorld, 'c'}, {frames::lockedWorld, 'l'}};
        std::string found;
        for (const std::string& frame : game.pictures(game.find<WorldView>())) {
            if (letters.contains(frame)) found += letters.at(frame);
        }
        return found;
    }

    // The label sits inside the stage's node, so its parent is what can be tapped. The dialog with
    // the stages must be open.
    Node& stage(int number) const { return *game.label(std::to_string(number), game.find<WorldViewGo>()).parent(); }
};

TEST_F(Worlds, TheMapMarksEveryWorldByThePlayersProgress) {
    // A world has five stages: 5 is still in the first and 6 opens the second. At 31 all six are
    // passed, so none is current and no figure stands on the map.
    const std::map<int, std::string> cases{{0, "clllll"}, {5, "clllll"}, {6, "pcllll"}, {30, "pppppc"}, {31, "pppppp"}};
    for (const auto& [highestStage, expected] : cases) {
        openMapAt(highestStage);
        EXPECT_EQ(marks(), expected) << highestStage;
        EXPECT_EQ(game.findAll<Figure>(game.find<WorldView>()).size(), highestStage > 30 ? 0 : 1);
        game.tapButton(frames::close);
    }
}

TEST_F(Worlds, OnlyWhatHasBeenReachedCanBePlayed) {
    // The 99 stars of stage 7 must show the same picture as the 3 of stage 6.
    game.player().worlds[1]->star = {3, 99, 0, 0, 0};
    openMapAt(8);
    game.tapButton(frames::lockedWorld);
    ASSERT_TRUE(game.find<WorldView>());

    game.tapButton(frames::currentWorld);
    EXPECT_FALSE(game.find<WorldView>());
    EXPECT_TRUE(game.shows("World 2"));
    EXPECT_THAT(game.pictures(&stage(6)), IsSupersetOf({"donghanh3.png"}));
    EXPECT_THAT(game.pictures(&stage(7)), IsSupersetOf({"donghanh3.png"}));
    EXPECT_EQ(game.button(frames::currentStage).position(), stage(8).position());

    // Stage 9 is still locked. Had this tap started it, `selectid` would not be 7 below.
    game.tap(stage(9));
    game.tap(stage(7));
    EXPECT_EQ(game.player().playmode, 1);
    EXPECT_EQ(game.player().selectid, 7);
    EXPECT_FALSE(game.town());
}

TEST_F(Worlds, ARewardDescribesItselfAndAnUnknownOneIsLocked) {
    // The zeros and the unknown 500 make four locked slots.
    game.player().worlds[0]->it = {7, 0, 500, 0, 0};
    openMapAt(6);
    game.tapButton(frames::passedWorld);
    EXPECT_EQ(std::ranges::count(game.pictures(), frames::lockedSlot), 4);

    game.tapButton("mvitem1.png");
    EXPECT_TRUE(game.shows(game.item(7).des));
    EXPECT_TRUE(game.find<WorldViewGo>());
}

TEST_F(Worlds, ClosingAnyAdventureDialogGivesTheTownBack) {
    const std::vector<std::function<void()>> ways{
        [&] { open(game, &city::cityVuotaiCallback); },
        [&] { open(game, &city::cityVotanCallback); },
        [&] { open(game, &city::cityCupCallback); },
        [&] { openDuel(game); },
        [&] {
            openMapAt(1);
            game.tapButton(frames::currentWorld);
        },
    };
    for (const auto& reach : ways) {
        reach();
        game.tapButton(frames::close);
        EXPECT_FALSE(game.find<Dialog>());

        // The tap reaches the building only if no dialog still holds the touches; Cancel then
        // clears the way for the next round.
        game.tapBuilding(BuildingKind::farmhouse);
        game.tapButton(Text::Cancel);
    }
    EXPECT_EQ(game.player().playmode, 0);
}

}  // namespace
}  // namespace velkandrum
