/*
 * Builds menus, image buttons and captioned buttons, and runs groups in which one button is the
 * chosen one. Both kinds of button go through `place`, which sets position and callback before the
 * menu takes the button. A group keeps plain pointers to its buttons and its list, so these must
 * still exist at each `choose`.
 */
#include "core/widgets/Buttons.h"

#include "core/widgets/Labels.h"
#include "core/widgets/ListApp.h"

namespace velkandrum {
namespace {

template <class Button>
Button& place(Menu& menu, std::shared_ptr<Button> button, Vec2 position, Callback onPress) {
    button->setPosition(position);
    button->setCallback(std::move(onPress));
    return menu.addChild(std::move(button));
}

}  // namespace

Menu& addMenu(Node& parent, int z, int tag) {
    return parent.addChild(create<Menu>(), z, tag);
}

MenuItem& addImageButton(Menu& menu, ButtonFrames pictures, Vec2 position, Callback onPress) {
    return place(menu, create<MenuItem>(pictures.normal, "", pictures.disabled), position, std::move(onPress));
}

// The label is a child of the button, so the two scales multiply: the default style shows the
// caption at 1 * 0.8, and `smallButton` at 0.8 * 1.
CaptionButton::CaptionButton(std::string_view caption, const ButtonStyle& style)
    : MenuItem(style.pictures.normal, "", style.pictures.disabled),
      captionLabel(addLabel(*this, caption, {60, 33}, {.scale = style.captionScale})) {
    setScale(style.scale);
}

CaptionButton& addCaptionButton(Menu& menu, std::string_view caption, Vec2 position, Callback onPress,
                                const ButtonStyle& style) {
    return place(menu, create<CaptionButton>(caption, style), position, std::move(onPress));
}

void ChoiceGroup::addTab(Menu& menu, std::string_view caption, Vec2 position, Callback onPress, float captionScale) {
    MenuItem& tab = addImageButton(menu, {"bttab_dis.png", "bttab.png"}, position, std::move(onPress));
    addLabel(tab, caption, {72, 30}, {.scale = captionScale});
    add(tab);
}

void ChoiceGroup::choose(int number) {
    // Compared before `chosen` is overwritten, since a refill of the same tab must not scroll the
    // list.
    if (list && number != chosen) list->rewind();
    chosen = number;
    int current = 0;
    // `current` is raised before the comparison, so counting starts at 1: of three buttons,
    // `choose(2)` disables the second and enables the others. A number that matches no button
    // leaves them all enabled.
    for (MenuItem* button : buttons) button->setEnabled(++current != number);
}

}  // namespace velkandrum
