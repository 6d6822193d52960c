#pragma once

#include "payments/CurrencyDialog.h"

namespace velkandrum {

/// The card top-up dialog: sells `money` for prepaid phone cards. A pack's id is its index in `card::values`.
class OpenGold : public CurrencyDialog {
public:
    OpenGold() : CurrencyDialog(Code::CardTopUp, Code::CardPack, " ") {}

    /// Opens the card form for that pack.
    void setOpenGold(int index);

    void OkNap(int cardType, int value) override;
    void setEnable(bool enable) override;

private:
    void addPacks() override;
    void addShopItem(int index);
    void receiveNapthe(int value);
};

}  // namespace velkandrum
