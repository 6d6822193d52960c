#pragma once

#include <vector>

#include "core/dialogs/ParentDialog.h"

namespace velkandrum {

class VipPanel;

/// A dialog that sells `money`: packs in rows of three on the left, and the VIP panel on the right.
class CurrencyDialog : public ParentDialog {
protected:
    /// A pack's button reports `packCode` with the pack's id. For `levelSeparator` see `VipPanel`.
    CurrencyDialog(Code code, Code packCode, std::string_view levelSeparator)
        : ParentDialog(code, DialogFrame::large, {.farewell = farewell::none}),
          packCode(packCode),
          levelSeparator(levelSeparator) {}

    void build() override;

    /// Calls `addCell` for every pack on offer.
    virtual void addPacks() = 0;
    /// Adds the next card, with its picture and its button.
    AppObject& addCell(int id, int pictureNumber);
    /// Gives the card the x2 badge, which goes with the first `showPurchase` that finds `isDoubled` clear.
    void addBadge(AppObject& cell, const bool& isDoubled, Vec2 position);

    /// Shows what a purchase has changed: bonuses that are spent, and a VIP reward that can be claimed.
    void showPurchase();

private:
    struct Badge {
        Sprite* picture;
        const bool* isDoubled;
    };

    void openlistmap();

    Code packCode;
    std::string_view levelSeparator;
    std::vector<AppObject*> cells;
    std::vector<Badge> badges;
    ListApp* listApp = nullptr;
    VipPanel* vipPanel = nullptr;
};

}  // namespace velkandrum
