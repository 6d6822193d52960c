#pragma once

#include "payments/CurrencyDialog.h"

namespace velkandrum {

/// The store dialog: offers the packs that are bought through the Java side. The root credits them.
class OpenGoldPurchace : public CurrencyDialog {
public:
    /// The values that it reports with `Code::Store`.
    enum Result { Closed = 0, PayByCard = 1 };

    OpenGoldPurchace() : CurrencyDialog(Code::Store, Code::StorePack, ": ") {}

    /// Starts buying that pack. The dialog stays usable while the store works.
    void setOpenGoldPurchace(int pack);

    /// The root has dealt with a store result: a price figure, the advertisement pack, or 0 for nothing.
    void updateRechage(int value);

private:
    void build() override;
    void addPacks() override;
    void addShopItem(int pack, int priceFigure);
    void showAmounts();
    void menuNapthe2Callback();

    /// It opens no child dialog.
    void OkNap(int, int) override {}

    /// The `money` line of packs 1 to 6.
    std::vector<Label*> amountLines;
};

}  // namespace velkandrum
