/*
 * Runs the factory dialog: products on three tabs, the recipe of the chosen one, and a list of
 * busy slots with their countdowns. `setItemSelect` chooses a product, and `addNewFac` takes its
 * inputs and fee and starts a run in an idle slot. A run ends by time in `updateSecond` or by
 * payment in `finishFacSelect`; both go through `complete` and then `dropCompletedRuns`. A slot is
 * idle when its `ho` is 0, and `runs` mirrors the busy ones.
 */
#include "production/FactoryView.h"

#include <algorithm>

#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/RuneClass.h"
#include "production/GoodCells.h"
#include "production/NeedCells.h"
#include "production/RunDisplay.h"
#include "production/Runs.h"

namespace velkandrum {
namespace {

constexpr std::size_t maxRuns = 5;

FactoryObjectOpen* firstIdleSlot(const PlayerClass& player) {
    // Gives the first slot whose `ho` is 0, or null when all are busy. The player keeps ownership.
    const auto slot = std::ranges::find(player.factories, 0, &FactoryObjectOpen::ho);
    return slot == player.factories.end() ? nullptr : slot->get();
}

}  // namespace

void FactoryView::build() {
    addPicture(panel, "formviewct2.png", {350, 75});
    addBuildingTitle(BuildingKind::factory);
    int tab = 0;
    for (const Text caption : {Text::TabBakery, Text::TabKitchen, Text::TabCrafts}) {
        // The tabs stand at x 80, 200 and 320. `tab` is still counted from 0 here; the capture
        // below raises it first, so the callbacks get 1 to 3.
        const Vec2 position{80 + 120 * tab, 153};
        tabs.addTab(
            buttons, getText(caption), position, [this, number = ++tab] { menuTypeCallback(number); }, 0.7F);
    }
    produceButton = &addButton(Text::Produce, {610, 200}, [this] { menuOkCallback(); });
    produceButton->setEnabled(false);
    addCloseButton();
    iniView();

    productionList = &addList({.window = {{20, 180}, {310, 220}}, .cell = {310, 73}, .vertical = true});
    productList = &addList({.window = {{20, 8}, {660, 120}}, .cell = {105, 120}});
    tabs.setList(*productList);
    openlistmapfac();
    menuTypeCallback(1);

    schedule(1, [this] { updateSecond(); });
    open();
}

void FactoryView::iniView() {
    addLeftLabel(panel, getText(Text::Requirements), {350, 390});
    productPicture = &addPicture(panel, frameOf(nullptr), {380, 330}, {.z = 50});
    inputCells = &panel.addChild(create<NeedCells>(HeroObjectOpen::inputCount, Vec2{500, 330}), 100);
    feeLine.emplace(addLeftLabel(panel, "", {350, 255}, {.scale = 0.7F}), frames::ofCurrency(Currency::Gold), 250);
    timeLine.emplace(addLeftLabel(panel, "", {350, 225}, {.scale = 0.7F}), "mvplaytime.png", 220);
}

// The products

void FactoryView::menuTypeCallback(int tab) {
    tabs.choose(tab);
    // Tab 1 stands for `firstFactoryType` itself and tab 3 for the type two above it.
    openWorld(HeroObjectOpen::firstFactoryType + tab - 1);
}

void FactoryView::openWorld(int type) {
    // The cards hold references to rows of the list, so they are dropped before the rows are.
    cards.clear();
    productList->clear();
    for (const auto& good : player->heroes) {
        // Goods above the character's level are left out.
        if (good->type == type && good->lvr <= character().lv) addShopItem(*good);
    }
    productList->setPro();
}

void FactoryView::addShopItem(HeroObjectOpen& good) {
    AppObject& row = productList->addRow(good.id, "mvshop2.png");
    addCardPicture(row, frameOf(&good), {50, 55}, 90);
    addCardButton(row, *delegate, Code::Factory, Text::Choose, {50, 5});
    Label& stock = addLabel(row, "", {90, 80}, {.align = Align::Right});
    updateUIQuestTip(cards.emplace_back(ProductCard{good, row, stock}));
}

void FactoryView::updateUIQuestTip(ProductCard& card) {
    card.stock.setText(card.good.count > 0 ? std::to_string(card.good.count) : "");
    showOrderMarker(card.row, {17, 76}, *player, card.good);
}

void FactoryView::setItemSelect(int goodId) {
    HeroObjectOpen* good = player->getHeroOpenById(goodId);
    // An unknown id leaves the former choice and its recipe in place.
    if (!good) return;
    selectedGood = good;
    updateUI(*good);
}

void FactoryView::updateUI(const HeroObjectOpen& good) {
    const Needs inputs(good);
    const bool canPay = character().canAfford(Currency::Gold, good.gold);

    productPicture->setFrame(frameOf(&good));
    inputCells->show(inputs, *player);
    feeLine->show(captioned(Text::Cost, good.gold), colors::ofRequirement(canPay));
    timeLine->show(captioned(Text::MakingTime, good.timethuhoach));
    // A free slot is not part of this test; `addNewFac` looks for one itself and does nothing
    // without it.
    produceButton->setEnabled(canPay && inputs.areCovered(*player));
}

void FactoryView::showStock() {
    for (ProductCard& card : cards) updateUIQuestTip(card);
    // The chosen recipe is shown again because a change of stock or gold can switch the produce
    // button on or off.
    if (selectedGood) updateUI(*selectedGood);
}

// The runs

void FactoryView::openlistmapfac() {
    now = currentTime();
    for (const auto& slot : player->factories) {
        // Idle slots get no row. A run that ended while the dialog was closed does get one, and
        // the next `updateSecond` completes it.
        if (slot->ho != 0) addFacItem(*slot);
    }
    productionList->setPro();
}

void FactoryView::addFacItem(FactoryObjectOpen& slot) {
    const HeroObjectOpen* product = player->getHeroOpenById(slot.ho);
    AppObject& row = productionList->addRow(slot.id, "mvlist.png");
    addCardPicture(row, frameOf(product), {35, 35}, 55);
    addCardButton(row, *delegate, Code::FactoryFinish, Text::FinishNow, {255, 25});

    RuneClass& bar = row.addChild(create<RuneClass>(), 100);
    bar.setPro(slot.id, RuneClass::thinBar, {120, 23}, {140, 20}, RuneClass::Type::FromLeft);
    // An unknown product gives a maximum of 0, so its bar stays empty while the countdown still
    // runs.
    bar.setMax(product ? product->timethuhoach : 0);
    showProgress(runs.emplace_back(Run{&slot, &row, &bar, &addRunDisplay(row, {140, 20}, {255, 55})}));
}

void FactoryView::showProgress(const Run& run) const {
    const UnixTime remaining = secondsLeft(run.slot->time, now);
    // The cap keeps the bar within its range, so 90 seconds left on a 60 second product show a
    // full bar. It also brings the value into the range of `int` before the cast.
    run.bar->setValue(static_cast<int>(std::min<UnixTime>(remaining, run.bar->max)));
    run.display->show(remaining);
}

void FactoryView::menuOkCallback() {
    // The button is off until a product is chosen.
    if (selectedGood) addNewFac(*selectedGood);
}

void FactoryView::addNewFac(const HeroObjectOpen& product) {
    FactoryObjectOpen* slot = firstIdleSlot(*player);
    // Must stand before the payment, so that nothing is taken when no run can start. With four
    // runs a fifth may begin; with five, none.
    if (!slot || runs.size() >= maxRuns) return;

    // Stock and gold are not checked again here: this relies on `updateUI` having enabled the
    // button only when both suffice.
    Needs(product).takeFromStock(*player);
    character().pay(Currency::Gold, product.gold);
    now = currentTime();
    slot->ho = product.id;
    // The slot stores the end of the run, not its start: 60 seconds begun at 1000 give 1060. The
    // clock was read afresh just above, so the new row starts with the full time.
    slot->time = now + product.timethuhoach;
    reportPayment();

    addFacItem(*slot);
    productionList->setPro();
    showStock();
}

void FactoryView::updateSecond() {
    now = currentTime();
    for (const Run& run : runs) {
        if (isRunOver(run.slot->time, now)) {
            // `complete` only marks the run by freeing its slot. Erasing it from `runs` here would
            // break the loop, so that waits until after it.
            complete(run);
        } else {
            showProgress(run);
        }
    }
    // Saves only when a run has ended. The character is not saved, as an ending by time costs
    // nothing.
    if (dropCompletedRuns()) delegate->save({Code::SaveGoods, Code::SaveFactorySlots});
}

void FactoryView::finishFacSelect(int slotId) {
    const auto run = std::ranges::find_if(runs, [slotId](const Run& each) { return each.slot->id == slotId; });
    // The price follows `now` from the last update, and payment is tried only once the run has
    // been found. If it fails, the run goes on unchanged.
    if (run == runs.end() || !payToFinish(character(), run->slot->time, now)) return;

    complete(*run);
    dropCompletedRuns();
    reportPayment();
}

void FactoryView::complete(const Run& run) {
    // The product must be looked up before `ho` is cleared. If it is unknown, the slot is freed
    // and no stock is added.
    if (HeroObjectOpen* product = player->getHeroOpenById(run.slot->ho)) addStock(product->count, 1);
    run.slot->ho = 0;
    run.slot->time = 0;
    productionList->removeRow(*run.row);
}

bool FactoryView::dropCompletedRuns() {
    // A cleared `ho` is the mark that `complete` leaves. Until this erases them, such runs still
    // point to rows that have been removed.
    if (std::erase_if(runs, [](const Run& run) { return run.slot->ho == 0; }) == 0) return false;
    productionList->setPro();
    showStock();
    return true;
}

void FactoryView::reportPayment() {
    delegate->refresh(TopBarPart::Balances);
    // The character goes with the goods and slots, since a fee or a price has been paid in both
    // cases that lead here.
    delegate->save({Code::SaveCharacters, Code::SaveGoods, Code::SaveFactorySlots});
}

}  // namespace velkandrum
