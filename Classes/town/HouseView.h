#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

class HouseObjectOpen;

/// The building shop. A card's button only reports its kind: the map takes the price when the building is placed.
class HouseView : public TownDialog {
public:
    HouseView() : TownDialog(Code::BuildingShop, DialogFrame::sheet.restingAt(125)) {}

    /// Leaves the cards alone.
    void setEnable(bool enable) override { buttons.setEnabled(enable); }

private:
    void build() override;
    /// A tab's number is the type of the kinds that it lists.
    void menuTypeCallback(int type);
    void openWorld(int type);
    void addShopItem(const HouseObjectOpen& kind);
    void addBuyButton(AppObject& card, const HouseObjectOpen& kind);

    bool isLocked(const HouseObjectOpen& kind) const;

    ChoiceGroup tabs;
    ListApp* kindList = nullptr;
};

}  // namespace velkandrum
