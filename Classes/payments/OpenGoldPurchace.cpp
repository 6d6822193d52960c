/*
 * Shows the store's money packs, plus the advertisement pack while `isads` is set, and hands a
 * purchase to the Java side. The result comes back through `updateRechage`, which unlocks the
 * dialog and writes the amounts anew.
 */
#include "payments/OpenGoldPurchace.h"

#include "core/StorePack.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

constexpr int removeAdsPriceFigure = 1;

}  // namespace

void OpenGoldPurchace::build() {
    addButton(Text::PayByCard, {600, 40}, [this] { menuNapthe2Callback(); });
    CurrencyDialog::build();
}

void OpenGoldPurchace::addPacks() {
    // Entry `i` belongs to pack `i + 1`, here as in `priceFigures` and `isnappc`, so lines must be
    // added in pack order and old ones dropped first.
    amountLines.clear();
    for (int pack = 1; store::isMoneyPack(pack); ++pack) addShopItem(pack, store::priceFigures[pack - 1]);
    if (player->isads) addShopItem(store::removeAdsPack, removeAdsPriceFigure);
    showAmounts();
}

void OpenGoldPurchace::addShopItem(int pack, int priceFigure) {
    AppObject& cell = addCell(pack, pack);
    const Label& price = addNumber(cell, priceFigure, {75, 40}, {.scale = 0.75F, .color = colors::green});
    // The sign moves with the width of the price: 30 wide puts it at x 84 + 15 = 99.
    addPicture(cell, "mvdolla.png", {84 + price.contentSize().width / 2, 40}, {.scale = 0.5F, .z = 10});
    // The advertisement pack has no amount or badge. Stopping here also keeps its number from
    // being used as an index into `isnappc`.
    if (!store::isMoneyPack(pack)) return;

    amountLines.push_back(&addNumber(cell, "", {115, 125}, {.align = Align::Right}));
    addPicture(cell, frames::ofCurrency(Currency::Money), {128, 125}, {.scale = 0.5F, .z = 10});
    addBadge(cell, character().isnappc[pack - 1], {25, 125});
}

void OpenGoldPurchace::showAmounts() {
    for (std::size_t i = 0; i < amountLines.size(); ++i) {
        const int amount = store::priceFigures[i] * store::moneyPerFigure;
        amountLines[i]->setText(fmt::sprintf(character().isnappc[i] ? "%dX2" : "%d", amount));
    }
}

void OpenGoldPurchace::setOpenGoldPurchace(int pack) {
    InterfaceJNI::addBuy(pack);
}

void OpenGoldPurchace::updateRechage(int value) {
    setEnable(true);
    // These two results change no amount, yet the dialog has already been unlocked above.
    if (value == 0 || value == store::removeAdsPack) return;
    showAmounts();
    showPurchase();
}

void OpenGoldPurchace::menuNapthe2Callback() {
    setEnable(false);
    report(PayByCard);
}

}  // namespace velkandrum
