/*
 * Runs the sell or use dialog for one record, with kind deciding the texts, the layout and what
 * the main button does. The record is looked up again by objectId when the button is pressed, and
 * the amount comes from the stepper in the base class. Selling turns stock into gold; using turns
 * items into randomly drawn goods. Either way the bag is told afterwards.
 */
#include "inventory/BagViewGo.h"

#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "engine/system/Services.h"
#include "inventory/ItemRules.h"

namespace velkandrum {

void BagViewGo::openWorld(Kind subjectKind, int id) {
    // Both fields are kept for menuNap1Callback, which needs them after this call has returned.
    kind = subjectKind;
    objectId = id;
    addButton(kind == Good ? Text::Sell : Text::Use, {212.5, 40}, [this] { menuNap1Callback(); }, {.captionScale = 1});
    kind == Good ? showGood(player->heroes.at(id)) : showItem(player->items.at(id));
}

void BagViewGo::showGood(const HeroObjectOpen& good) {
    unitPrice = good.price;
    addSubject(frames::ofGood(good.id), good.name);
    addUnitPrice(unitPrice, Currency::Gold);
    // Must come before openStepper, which sets the quantity to 1 and so calls showQuantity at
    // once; without the line, the first total would not be drawn.
    totalLine.emplace(addAmountLine(160, Currency::Gold));
    openStepper(good.count, Text::HowManyToSell);
}

void BagViewGo::showItem(const ItemObjectOpen& item) {
    addSubject(frames::ofItem(item.id), item.name);
    addLabel(panel, item.des, {40, 160}, {.color = colors::magenta, .lineWidth = 437.5F}).setAnchor({0, 1});
    openStepper(item.count, Text::HowManyToUse);
}

void BagViewGo::showQuantity() {
    // Widened before multiplying: 50000 pieces at 100000 make 5000000000, too much for a 32-bit
    // int.
    if (totalLine) totalLine->show(captioned(Text::Total, std::int64_t{quantity} * unitPrice), colors::magenta);
}

void BagViewGo::menuNap1Callback() {
    kind == Good ? sell(player->heroes.at(objectId)) : use(player->items.at(objectId));
    naptheDelegate->OkNap(kind, objectId);
}

void BagViewGo::sell(HeroObjectOpen& good) {
    addStock(good.count, -quantity);
    character().earn(Currency::Gold, std::int64_t{quantity} * unitPrice);
    delegate->refresh(TopBarPart::Balances);
    delegate->save({Code::SaveGoods, Code::SaveCharacters});
}

void BagViewGo::use(ItemObjectOpen& item) {
    const std::vector<HeroObjectOpen*> candidates = goodsInside(item, *player);
    // Leaves before any item is taken. It also keeps drawGoods from picking out of an empty list;
    // with vl at 0 no draw is made, so an empty list does no harm there.
    if (candidates.empty() && item.vl > 0) return delegate->openMessage(getText(Text::NothingToDraw));

    addStock(item.count, -quantity);
    // The quantity scales each draw, not their number: 3 items with a vl of 2 make 2 draws of 3
    // goods each.
    const std::vector<Haul> hauls = drawGoods(candidates, item.vl, quantity, delegate->outside().random);
    for (int index = 0; const Haul& haul : hauls) {
        addStock(haul.good->count, haul.amount);
        delegate->setHoGet(haul.good->id, haul.amount, ++index, static_cast<int>(hauls.size()));
    }
    delegate->save({Code::SaveGoods, Code::SaveItems});
}

}  // namespace velkandrum
