#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/EngineNames.h"
#include "core/FrameNames.h"

namespace velkandrum {

class ListApp;

using Callback = std::function<void()>;

/// The pictures of a button. Without a second one it looks the same when disabled.
struct ButtonFrames {
    std::string_view normal;
    std::string_view disabled{};
};

namespace frames {
inline constexpr ButtonFrames actionButton{"btsmall.png", "btsmall_dis.png"};
inline constexpr ButtonFrames closeButton{frames::close};
}  // namespace frames

/// Adds an empty menu whose buttons are placed in the parent's own coordinates.
Menu& addMenu(Node& parent, int z, int tag = Node::noTag);

MenuItem& addImageButton(Menu& menu, ButtonFrames pictures, Vec2 position, Callback onPress);

struct ButtonStyle {
    float scale = 1;
    float captionScale = 0.8F;
    ButtonFrames pictures = frames::actionButton;
};

/// The whole button scaled down, where the usual style scales only the caption.
inline constexpr ButtonStyle smallButton{.scale = 0.8F, .captionScale = 1};

/// The game's action button: a plate with a caption.
class CaptionButton : public MenuItem {
public:
    /// An empty caption shows nothing.
    CaptionButton(std::string_view caption, const ButtonStyle& style);

    void setCaption(std::string_view caption, Color color = {}) {
        captionLabel.setText(caption);
        captionLabel.setColor(color);
    }

private:
    Label& captionLabel;
};

CaptionButton& addCaptionButton(Menu& menu, std::string_view caption, Vec2 position, Callback onPress,
                                const ButtonStyle& style = {});

/// Buttons of which one is the chosen one, such as tabs. It is the disabled one, and so shows its disabled picture.
class ChoiceGroup {
public:
    void add(MenuItem& button) { buttons.push_back(&button); }

    /// Adds a tab to the menu and to this group.
    void addTab(Menu& menu, std::string_view caption, Vec2 position, Callback onPress, float captionScale = 0.8F);

    /// The list that shows the chosen tab's rows. Choosing another tab brings it back to its first row, for the rows
    /// that the owner then fills it with; choosing the chosen one again, as a refill does, leaves it where it is.
    void setList(ListApp& shown) { list = &shown; }

    /// Buttons count from 1, in the order of adding.
    void choose(int number);

private:
    std::vector<MenuItem*> buttons;
    ListApp* list = nullptr;
    /// 0 before the first choice.
    int chosen = 0;
};

}  // namespace velkandrum
