/*
 * Follows a dialog's opening and closing in fractions of a second. The fixture activates the
 * button without waiting for the motion to end, so each test starts at its beginning.
 */
#include "core/FrameNames.h"
#include "core/dialogs/OpenLanguge.h"
#include "tests/support/Game.h"

namespace velkandrum {
namespace {

/// The language chooser stands for every dialog here.
class DialogMotion : public GameTest {
protected:
    DialogMotion() {
        game.start();
        game.button(frames::englishButton).activate();
    }

    Node& dialog() { return *game.find<OpenLanguge>(); }
    Node& panel() { return *dialog().children().front(); }
};

TEST_F(DialogMotion, ThePanelOvershootsOnItsWayUpAndDown) {
    game.wait(0.3F);
    // The panel rests at a height of 240 and a scale of 1, so 300 and 1.3 are the overshoot.
    EXPECT_NEAR(panel().y(), 300, 1);
    EXPECT_NEAR(panel().scale(), 1.3, 0.01);
    game.settle();
    EXPECT_THAT(panel().position(), engine::IsAt(400, 240));
    EXPECT_EQ(panel().scale(), 1);
    EXPECT_EQ(dialog().opacity(), 255);

    game.button(frames::close).activate();
    game.wait(0.1F);
    EXPECT_NEAR(panel().y(), 300, 1);
    game.wait(0.32F);
    EXPECT_EQ(game.find<OpenLanguge>(), nullptr);
}

TEST_F(DialogMotion, ADialogClosedWhileItIsStillOpeningDoesClose) {
    // Falls before the peak that the test above finds at 0.3 seconds.
    game.wait(0.25F);
    game.tapButton(frames::close);
    EXPECT_EQ(game.find<OpenLanguge>(), nullptr);
}

}  // namespace
}  // namespace velkandrum
