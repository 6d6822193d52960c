#pragma once

#include <string_view>

#include "core/widgets/ControlObject.h"

namespace velkandrum {

class ActionDelegate;
class ItemObjectOpen;

struct SlotStyle {
    float scale = 1;
    /// Of an item's icon, which is larger than the frame.
    float iconScale = 0.6F;
    Color countColor{};
};

/// A reward: its icon in the frame of its grade, with a count in the corner. It is locked until it is given one.
class ItemSlot : public ControlObject {
public:
    explicit ItemSlot(const SlotStyle& style);

    /// The item must outlive the slot. Null locks the slot, which then shows no count and takes no tap.
    void show(const ItemObjectOpen* reward, std::string_view amount = {});

    /// A reward that is no item, such as a currency. It takes no tap.
    void showPicture(std::string_view frame, std::string_view amount = {});

    /// Changes the frame until the next `show` or `showPicture`.
    void setGrade(int star);

    /// Null while it shows no item.
    const ItemObjectOpen* item() const { return shownItem; }

private:
    const ItemObjectOpen* shownItem = nullptr;
    float itemScale;
};

/// Adds a slot whose tap calls `onTap` with its item.
ItemSlot& addItemSlot(Menu& menu, Vec2 position, std::function<void(const ItemObjectOpen&)> onTap,
                      const SlotStyle& style = {});

/// Adds a slot whose tap has the town show its item's description.
ItemSlot& addItemSlot(Menu& menu, Vec2 position, ActionDelegate& town, const SlotStyle& style = {});

}  // namespace velkandrum
