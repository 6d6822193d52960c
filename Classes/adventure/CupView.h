#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

/// The medals, one card a tier, with the player's own lit. It reports 1 to go on to the duel.
class CupView : public TownDialog {
public:
    CupView() : TownDialog(Code::CupTiers, DialogFrame::large) {}

private:
    void build() override;
    void openlistmap();
    /// Adds the card of one tier.
    void addShopItem(int tier, int cups, bool current);
    void menuAttackCallback();

    ListApp* list = nullptr;
};

}  // namespace velkandrum
