#pragma once

#include "core/dialogs/TownDialog.h"
#include "core/state/Currency.h"

namespace velkandrum {

class HouseObject;

/// The dialog of a building whose cards are bought one after the other. The building's `lv`, which is handed over as
/// `PlayerClass::selectvalue`, is the number of those that are unlocked. Positions count from 0.
class UnlockingDialog : public TownDialog {
protected:
    using TownDialog::TownDialog;

    bool isUnlocked(int position) const;
    bool isOnSale(int position) const;

    /// Pays for the card on sale and unlocks it; or tells the player that the balance is short, and gives false.
    bool buyNextCard(HouseObject& building, Currency currency, int price);
};

}  // namespace velkandrum
