/*
 * Checks who receives touches while a node is modal. Listeners and buttons log their names in
 * events, so what is absent from the list counts as much as what is in it. The cases cover touches
 * already under way, several modal nodes at once, and modal nodes that are hidden or removed.
 */
#include "tests/engine/SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Modals = SceneFixture;

TEST_F(Modals, BecomingModalCancelsTheTouchesOutside) {
    addListener(scene, "town");
    const MenuItem& button = addButton(scene, "town button", {50, 50});
    Node& dialog = scene.addChild(create<Node>(), 1);
    addListener(dialog, "dialog");
    engine.touchBegan(1, {50, 50});
    engine.touchBegan(2, {150, 50});
    // Forgets what the beginnings logged, so that just the effects of becoming modal remain.
    events.clear();
    dialog.setModal(true);
    engine.touchEnded(1, {50, 50});
    engine.touchEnded(2, {150, 50});
    EXPECT_THAT(events, ElementsAre("town cancelled", "dialog ended", "dialog ended"));
    // The button logs nothing when its touch is cancelled; losing its selection is the sign. A
    // click would have added "town button".
    EXPECT_FALSE(button.isSelected());
}

TEST_F(Modals, OnlyTheFrontmostModalNodeAndItsDescendantsAreTouched) {
    addListener(scene, "town");
    addButton(scene, "town button", {50, 50});
    Node& dialog = scene.addChild(create<Node>(), 1);
    addButton(dialog, "dialog button", {150, 50});
    Node& child = dialog.addChild(create<Node>(), 1);
    addButton(child, "child button", {250, 50});
    Node& notice = scene.addChild(create<Node>(), 2);
    addButton(notice, "notice button", {350, 50});

    const auto tapEach = [this] {
        for (const float x : {50, 150, 250, 350}) tap({x, 50});
        events.emplace_back("|");
    };
    dialog.setModal(true);
    // The notice stands in front of the dialog but is not modal yet, so its button stays silent in
    // this round.
    tapEach();
    child.setModal(true);
    tapEach();
    notice.setModal(true);
    tapEach();
    EXPECT_THAT(events, ElementsAre("dialog button", "child button", "|", "child button", "|", "notice button", "|"));
}

TEST_F(Modals, AHiddenOrRemovedModalNodeHoldsNothing) {
    addButton(scene, "town", {50, 50});
    Listener& dialog = addListener(scene, "dialog", 1);
    dialog.setTouchEnabled(false);
    dialog.setModal(true);
    // Logs nothing: a visible modal node keeps touches from the town even when it takes none
    // itself.
    tap({50, 50});
    dialog.setVisible(false);
    tap({50, 50});
    dialog.setVisible(true);
    dialog.removeFromParent();
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("town", "dialog removed", "town"));
}

}  // namespace
}  // namespace engine
