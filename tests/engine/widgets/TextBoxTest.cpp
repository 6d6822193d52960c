/*
 * Checks when a text box takes typing and what ends it. The box has to be tapped before text
 * reaches it, and each way of ending must leave the engine without a focus.
 */
#include "engine/widgets/TextBox.h"
#include "tests/engine/SceneFixture.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextBoxes : public SceneFixture {
protected:
    TextBoxes() { box.setPosition({200, 150}); }

    TextBox& box = scene.addChild(create<TextBox>(Size{200, 40}, "green"));
};

TEST_F(TextBoxes, TypingReachesTheBoxFromATapUntilReturnAndBackspaceTakesAWholeLetter) {
    engine.textTyped("early");
    tap({200, 150});
    // The line break inside typed text is dropped and does not end the editing. The two Backspaces
    // then take "t" and the whole "ệ", though that letter is several bytes long.
    engine.textTyped("Vi\r\nệt");
    engine.editKeyPressed(EditKey::Backspace);
    engine.editKeyPressed(EditKey::Backspace);
    engine.editKeyPressed(EditKey::Return);
    engine.textTyped("late");
    EXPECT_EQ(box.text(), "Vi");
}

TEST_F(TextBoxes, EditingEndsWithBackATouchElsewhereDisablingOrRemoval) {
    addListener(scene, "screen", -1).setTouchEnabled(false);
    // Removal has to come last, since the other endings need the box in the scene. The first Back
    // is used up by the box, so the listener hears just the final one.
    const std::vector<std::function<void()>> endings{
        [&] { engine.keyReleased(Key::Back); },
        [&] {
            tap({5, 5});
        },
        [&] { box.setEnabled(false); },
        [&] { box.removeFromParent(); },
    };
    for (const auto& end : endings) {
        box.setEnabled(true);
        tap({200, 150});
        EXPECT_TRUE(box.isEditing());
        end();
        EXPECT_EQ(engine.focus(), nullptr);
    }
    engine.keyReleased(Key::Back);
    EXPECT_THAT(events, ElementsAre("screen back"));
}

TEST_F(TextBoxes, AMalformedFontIsNamed) {
    outside.scratchAssets.write("fonts/arial.ttf", "no font");
    EXPECT_THAT([&] { engine.buildDrawList(); }, throwsErrorNaming("fonts/arial.ttf"));
}

}  // namespace
}  // namespace engine
