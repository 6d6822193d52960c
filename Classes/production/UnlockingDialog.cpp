/*
 * Sells a building's cards strictly in order: the number of cards already unlocked is also the
 * position of the one on sale.
 */
#include "production/UnlockingDialog.h"

#include "core/state/PlayerClass.h"

namespace velkandrum {

bool UnlockingDialog::isUnlocked(int position) const {
    return position < player->selectvalue;
}

bool UnlockingDialog::isOnSale(int position) const {
    return position == player->selectvalue;
}

bool UnlockingDialog::buyNextCard(HouseObject& building, Currency currency, int price) {
    if (!character().canAfford(currency, price)) {
        delegate->openMessage(getText(Text::NotEnough));
        return false;
    }
    character().pay(currency, price);
    // Both copies of the count move together, so the next position goes on sale at once.
    player->selectvalue = ++building.lv;
    return true;
}

}  // namespace velkandrum
