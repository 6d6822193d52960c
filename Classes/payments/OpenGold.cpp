/*
 * Offers one card pack for each entry of `card::values` and turns a successful charge into credit.
 * `setOpenGold` opens the card form for a pack; the form answers through `OkNap`, which locks the
 * dialog, closes the form, credits the value, refreshes and saves, then unlocks.
 */
#include "payments/OpenGold.h"

#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "payments/CardCharge.h"
#include "payments/OpenGoldNapthe.h"

namespace velkandrum {

void OpenGold::addPacks() {
    for (int index = 0; index < std::ssize(card::values); ++index) addShopItem(index);
}

void OpenGold::addShopItem(int index) {
    AppObject& cell = addCell(index, index + 1);
    addLabel(cell, fmt::sprintf("%dVND", card::values[index]), {75, 45}, {.color = colors::green});
    addBadge(cell, character().isnap[index], {40, 122});
}

void OpenGold::setOpenGold(int index) {
    openChildDialog<OpenGoldNapthe>(layer::front).setValue(index);
}

void OpenGold::setEnable(bool enable) {
    CurrencyDialog::setEnable(enable);
    if (Dialog* form = childDialog()) form->setEnable(enable);
}

void OpenGold::OkNap(int /*cardType*/, int value) {
    setEnable(false);
    receiveNapthe(value);
}

void OpenGold::receiveNapthe(int value) {
    removeChildDialog();
    // The value credited is the one passed to `OkNap`, not that of the pack that was opened.
    OpenMess(card::credit(*player, value));
    delegate->refresh(TopBarPart::Balances);
    delegate->save({Code::SaveCharacters});
    showPurchase();
    setEnable(true);
}

}  // namespace velkandrum
