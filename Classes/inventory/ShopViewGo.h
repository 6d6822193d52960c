#pragma once

#include <optional>

#include "inventory/QuantityDialog.h"

namespace velkandrum {

class ItemObjectOpen;

/// Asks how many of an item to buy, and reports `OkNap(item id, quantity)`. The shop does the buying.
class ShopViewGo : public QuantityDialog {
public:
    /// Builds and opens the dialog for the item's present offer. Without such an item it does nothing.
    void openWorld(int itemId);

    /// Whether the shop still has the chosen quantity at the price that this dialog shows.
    bool isStillOnOffer() const;

private:
    void build() override;
    void showQuantity() override;
    void menuNap1Callback();
    void menuGuideCallback();

    const ItemObjectOpen* item = nullptr;
    // The offer as it was at the opening.
    int unitPrice = 0;
    Currency currency = Currency::Gold;

    std::optional<AmountLine> totalLine;
    MenuItem* btBuy = nullptr;
};

}  // namespace velkandrum
