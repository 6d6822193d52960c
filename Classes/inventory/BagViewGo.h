#pragma once

#include <optional>

#include "inventory/QuantityDialog.h"

namespace velkandrum {

class HeroObjectOpen;
class ItemObjectOpen;

/// Sells some of a good, or opens some of an item, and then reports `OkNap(kind, id)` to the bag.
class BagViewGo : public QuantityDialog {
public:
    enum Kind { Good = 1, Item = 2 };

    /// Builds and opens the dialog for that record, which must exist.
    void openWorld(Kind subjectKind, int id);

private:
    void showGood(const HeroObjectOpen& good);
    void showItem(const ItemObjectOpen& item);
    void showQuantity() override;

    void menuNap1Callback();
    void sell(HeroObjectOpen& good);
    void use(ItemObjectOpen& item);

    Kind kind = Good;
    int objectId = 0;
    int unitPrice = 0;
    /// Only a sale has one.
    std::optional<AmountLine> totalLine;
};

}  // namespace velkandrum
