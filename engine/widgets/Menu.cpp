/*
 * Tracks one pressed item and the touch that pressed it, from the beginning of the touch to its
 * end or cancellation. Each step asks `answers` again, because the item may be disabled, hidden or
 * moved elsewhere during the press.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>
#include <utility>

namespace engine {

void Menu::setEnabled(bool isEnabled) {
    acceptsTouches = isEnabled;
    if (!isEnabled) releaseInput();
}

Responder::Claim Menu::touchBegan(const Touch& touch) {
    if (!acceptsTouches) return Claim::Ignore;
    // Searched from the back, so that of overlapping items the last child wins.
    const auto frontmost = std::find_if(children().rbegin(), children().rend(), [&](const auto& child) {
        const auto* item = dynamic_cast<const MenuItem*>(child.get());
        return item && answers(*item, touch);
    });
    if (frontmost == children().rend()) return Claim::Ignore;

    // A second finger does nothing, but must not reach what lies behind the button either.
    if (pressedItem) return Claim::Take;
    pressedItem = std::static_pointer_cast<MenuItem>(*frontmost);
    pressingTouch = touch.id;
    pressedItem->setSelected(true);
    return Claim::Take;
}

void Menu::touchMoved(const Touch& touch) {
    if (isPressing(touch)) pressedItem->setSelected(answers(*pressedItem, touch));
}

void Menu::touchEnded(const Touch& touch) {
    if (!isPressing(touch)) return;
    // This copy keeps the item alive while its call-back runs, even if that removes it from the
    // menu. The press is cleared first, so the call-back finds none under way.
    const std::shared_ptr<MenuItem> item = pressedItem;
    touchCancelled(touch);
    if (answers(*item, touch)) item->activate();
}

void Menu::touchCancelled(const Touch& touch) {
    if (isPressing(touch)) std::exchange(pressedItem, nullptr)->setSelected(false);
}

bool Menu::answers(const MenuItem& item, const Touch& touch) const {
    return item.parent() == this && item.isEnabled() && item.isShown() && item.containsWindowPoint(touch.location);
}

}  // namespace engine
