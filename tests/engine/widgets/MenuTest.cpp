/*
 * Checks which button or listener gets a touch, and what becomes of a touch when its button is
 * left, disabled or removed. Touches go in through the engine, and what answers leaves its name in
 * `events`, whose order is then compared. A button's frame shows its state: red at rest, green
 * while held, blue when disabled.
 */
#include "tests/engine/SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Menus = SceneFixture;

TEST_F(Menus, TheFrontmostButtonThatCanAnswerTakesTheTouch) {
    addListener(scene, "map", -1);
    addButton(scene, "back", {50, 50});
    MenuItem& front = addButton(scene, "front", {50, 50}, 2);
    MenuItem& middle = addButton(scene, "middle", {50, 50}, 1);

    tap({50, 50});
    front.setEnabled(false);
    tap({50, 50});
    middle.parent()->setVisible(false);
    tap({50, 50});
    tap({90, 50});
    EXPECT_THAT(events, ElementsAre("front", "middle", "back", "map began", "map ended"));
    EXPECT_EQ(front.frameName(), "blue");
}

TEST_F(Menus, AButtonFiresOnlyWhenTheTouchEndsOnIt) {
    const MenuItem& button = addButton(scene, "fired", {50, 50});
    engine.touchBegan(0, {50, 50});
    EXPECT_EQ(button.frameName(), "green");
    engine.touchMoved(0, {90, 50});
    EXPECT_EQ(button.frameName(), "red");
    engine.touchEnded(0, {90, 50});
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Menus, TwoMenusTakeTwoFingersButOneMenuOnlyOne) {
    addButton(scene, "left", {50, 50});
    addButton(scene, "jump", {150, 50});
    engine.touchBegan(1, {50, 50});
    engine.touchBegan(2, {150, 50});
    // This third touch lands on a button whose menu already follows finger 1, so it must not fire
    // "left" a second time.
    tap({50, 50});
    engine.touchEnded(2, {150, 50});
    engine.touchEnded(1, {50, 50});
    EXPECT_THAT(events, ElementsAre("jump", "left"));
}

TEST_F(Menus, AButtonMayRemoveItsOwnDialog) {
    Node& dialog = addListener(scene, "dialog");
    // The callback removes the dialog that holds its button and then replaces itself while still
    // running. Both the item and the running function have to live until it returns, since the
    // last line uses the item and the captured `events`.
    addButton(dialog, "", {50, 50}).setCallback([&](MenuItem& item) {
        dialog.removeFromParent();
        item.setCallback([] {});
        events.emplace_back(item.frameName());
    });
    tap({50, 50});
    wait(1);
    EXPECT_THAT(events, ElementsAre("dialog removed", "red"));
}

TEST_F(Menus, DisablingOrRemovingCancelsATouchUnderWay) {
    Listener& map = addListener(scene, "map");
    const MenuItem& button = addButton(scene, "fired", {50, 50});
    auto& menu = dynamic_cast<Menu&>(*button.parent());
    engine.touchBegan(1, {50, 50});
    engine.touchBegan(2, {90, 50});
    menu.setEnabled(false);
    menu.setEnabled(true);
    map.removeFromParent();
    wait(1);
    engine.touchEnded(1, {50, 50});
    engine.touchEnded(2, {90, 50});
    EXPECT_FALSE(button.isSelected());
    EXPECT_THAT(events, ElementsAre("map began", "map cancelled", "map removed"));
}

}  // namespace
}  // namespace engine
