/*
 * Lets the player choose how many units of one item to buy, with the total kept up to date.
 * `openWorld` copies the price and currency of the offer, and `isStillOnOffer` later compares
 * those copies with the live record.
 */
#include "inventory/ShopViewGo.h"

#include "core/FrameNames.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Colors.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {
namespace {

Color colorOfGrade(int star) {
    switch (star) {
        case 2: return colors::green;
        case 3: return colors::blue;
        case 4: return colors::magenta;
        case 5: return colors::amber;
        case 6: return colors::flame;
        default: return colors::grey;
    }
}

}  // namespace

void ShopViewGo::build() {
    addTitle(Text::Select);
    btBuy = &addButton(Text::Buy, {212.5, 40}, [this] { menuNap1Callback(); });
    addImageButton(buttons, {frames::guideButton}, {320, 40}, [this] { menuGuideCallback(); });
}

void ShopViewGo::openWorld(int itemId) {
    item = player->items.find(itemId);
    if (!item) return;
    unitPrice = item->pricem;
    currency = item->currency();

    addSubject(frames::ofItem(item->id), item->name, colorOfGrade(item->star));
    addUnitPrice(unitPrice, currency);
    addAmountLine(150, currency).show(captioned(Text::Available, character().balance(currency)));
    // `showQuantity` writes to this line, so it has to exist before the stepper opens.
    totalLine.emplace(addAmountLine(120, currency));
    openStepper(item->countshop, Text::HowManyToBuy);
}

void ShopViewGo::showQuantity() {
    const int total = quantity * unitPrice;
    totalLine->show(captioned(Text::Total, total), colors::magenta);
    btBuy->setEnabled(character().canAfford(currency, total));
}

bool ShopViewGo::isStillOnOffer() const {
    // `item` points to the record itself, so a change since the opening shows here. Opened at a
    // price of 50, the offer fails once the record says 60, or once fewer units are left than were
    // chosen.
    return item->isshop && item->countshop >= quantity && item->pricem == unitPrice && item->currency() == currency;
}

void ShopViewGo::menuNap1Callback() {
    naptheDelegate->OkNap(item->id, quantity);
}

void ShopViewGo::menuGuideCallback() {
    delegate->openMessage(item->des);
}

}  // namespace velkandrum
