/*
 * Shows an item or a plain picture in a graded frame, and passes a tap on with the item shown.
 * Both ways of showing go through `showPicture`, which resets the slot to hold no item and take no
 * tap; `show` then lays the item's own state over that. The callback reads the item at the time of
 * the tap, so a slot can be given another item without a new callback.
 */
#include "core/widgets/ItemSlot.h"

#include "core/ActionDelegate.h"
#include "core/FrameNames.h"
#include "core/state/ItemObjectOpen.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

constexpr int blankGrade = 0;
constexpr int plainGrade = 1;

void menuItemControlCallback(ActionDelegate& town, const ItemObjectOpen& item) {
    town.openMessage(item.des);
}

}  // namespace

ItemSlot::ItemSlot(const SlotStyle& style) : itemScale(style.iconScale) {
    icon = &addPicture(*this, frames::lockedSlot, {30, 30}, {.z = -5});
    label = &addLabel(*this, "", {54, 15}, {.color = style.countColor, .align = Align::Right});
    setSelectedFrame(frames::ofItemGrade(blankGrade));
    setScale(style.scale);
    // Comes last because it works on `icon` and `label`, which must exist by then.
    show(nullptr);
}

void ItemSlot::show(const ItemObjectOpen* reward, std::string_view amount) {
    if (!reward) return showPicture(frames::lockedSlot);

    // The reset must come first: it clears `shownItem`, sets the icon to full scale and disables
    // the slot, and each of these is then set anew for the item.
    showPicture(frames::ofItem(reward->id), amount);
    shownItem = reward;
    icon->setScale(itemScale);
    setGrade(reward->star);
    setEnabled(true);
}

void ItemSlot::showPicture(std::string_view frame, std::string_view amount) {
    shownItem = nullptr;
    icon->setFrame(frame);
    icon->setScale(1);
    label->setText(amount);
    // The locked frame gets grade 0 even when an owner passes it in directly, and other pictures
    // get grade 1.
    setGrade(frame == frames::lockedSlot ? blankGrade : plainGrade);
    setEnabled(false);
}

void ItemSlot::setGrade(int star) {
    setNormalFrame(frames::ofItemGrade(star));
}

ItemSlot& addItemSlot(Menu& menu, Vec2 position, std::function<void(const ItemObjectOpen&)> onTap,
                      const SlotStyle& style) {
    ItemSlot& slot = menu.addChild(create<ItemSlot>(style));
    slot.setPosition(position);
    slot.setCallback([&slot, onTap = std::move(onTap)] {
        // Without an item there is nothing to dereference, so such a tap is dropped.
        if (slot.item()) onTap(*slot.item());
    });
    return slot;
}

ItemSlot& addItemSlot(Menu& menu, Vec2 position, ActionDelegate& town, const SlotStyle& style) {
    return addItemSlot(
        menu, position, [&town](const ItemObjectOpen& item) { menuItemControlCallback(town, item); }, style);
}

}  // namespace velkandrum
