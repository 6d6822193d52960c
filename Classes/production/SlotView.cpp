/*
 * Runs a list of slots that are unlocked in order and then produce goods over time. One button
 * starts all idle slots; a tick each second redraws the running ones and collects those that are
 * over, and paying ends a run early. Both ways of ending pass through `collect`, after which the
 * caller saves and updates the stock display. `now` is a shared clock reading that must be fresh
 * before cards are drawn. Subclasses supply the slots, prices and pictures.
 */
#include "production/SlotView.h"

#include <algorithm>

#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/Labels.h"
#include "production/RunDisplay.h"
#include "production/Runs.h"

namespace velkandrum {
namespace {

constexpr int yieldPerRun = 3;

void makeIdle(AnimalObjectOpen& slot) {
    slot.isok = false;
    slot.time = 0;
}

float shareLeft(UnixTime remaining, const HeroObjectOpen* good) {
    // Without a known good or a positive run time there is nothing to divide by, so the run counts
    // as finished.
    if (!good || good->timethuhoach <= 0) return 0;
    // With 30 of 120 seconds left the share is 0.25. The cap holds it at 1 when more time is left
    // than a whole run takes.
    return std::min(static_cast<float>(remaining) / static_cast<float>(good->timethuhoach), 1.0F);
}

}  // namespace

SlotView::SlotView(const Design& design)
    : UnlockingDialog(design.finishCode, DialogFrame::large, {.menuZ = 30, .farewell = design.farewell}),
      design(design) {}

void SlotView::build() {
    addBuildingTitle(buildingKind());
    addButton(design.startCaption, design.startButton, [this] { menuOkCallback(); });
    addCloseButton();
    trace("1");

    addLeftLabel(panel, getText(Text::InBarn), {20, design.stockHeadingY});
    iniView();
    updateUI();
    trace("2");

    list = &addList(design.list);
    openlistmapfac();
    trace("3");

    // Scheduled after the cards exist, as each tick goes through them.
    schedule(1, [this] { updateSecond(); });
    open();
}

void SlotView::openlistmapfac() {
    // Read first, because adding a card with a run in progress already works out its remaining
    // time.
    now = currentTime();
    for (const auto& slot : player->animals) {
        // Only listed slots are counted, so positions, and with them prices and the order of
        // unlocking, have no gaps where other slots are skipped.
        if (lists(*slot)) addAniItem(static_cast<int>(cards.size()), *slot);
    }
    tipAnimal();
    list->setPro();
}

void SlotView::addAniItem(int position, AnimalObjectOpen& slot) {
    HeroObjectOpen* good = player->getHeroOpenById(slot.type);
    AppObject& row = list->addRow(slot.id, design.waitingFrame);
    addCardButton(row, *delegate, design.unlockCode, Text::Unlock, design.button);
    // The card refers to the player's slot itself, so changes to `isok` and `time` reach the state
    // that is saved.
    Card& card =
        cards.emplace_back(Card{position, slot, good, row, decorate(row, good),
                                addRunDisplay(row, design.countdown, design.price), addPriceTag(row, design.price)});
    showIdle(card);

    if (isUnlocked(position)) {
        showUnlocked(card);
    } else {
        // A locked slot can't have a run, so a leftover mark is cleared before the check below.
        slot.isok = false;
    }
    // Must follow `showUnlocked`, which ends by showing the card as idle and would hide the run
    // again. No buyer is passed here; the first tick passes one.
    if (slot.isok) showRunning(card, nullptr);
}

SlotView::Card* SlotView::findCard(int slotId) {
    const auto card = std::ranges::find_if(cards, [slotId](const Card& each) { return each.slot.id == slotId; });
    return card == cards.end() ? nullptr : &*card;
}

void SlotView::tipAnimal() {
    for (Card& card : cards) {
        if (!isOnSale(card.position)) continue;
        card.offer.show(unlockPrice(card.position), Currency::Gold, character());
        card.row.setEnable(true);
    }
}

void SlotView::showUnlocked(Card& card) const {
    card.offer.hide();
    card.row.setFrame(design.unlockedFrame);
    // The button that bought the slot now finishes its run, under a different code and caption.
    card.row.code = design.finishCode;
    card.row.setButtonText(Text::FinishNow);
    showIdle(card);
}

void SlotView::showRunning(Card& card, const CharObject* buyer) {
    const UnixTime remaining = secondsLeft(card.slot.time, now);
    card.run.show(remaining, buyer);
    card.runningMark.setVisible(true);
    showProgress(card.runningMark, shareLeft(remaining, card.good));
    // A tick while the list is switched off, as it closes, must not bring the button back.
    card.row.setEnable(true);
    card.row.setEnable2(buttons.isEnabled());
}

void SlotView::showIdle(Card& card) {
    card.run.hide();
    card.runningMark.setVisible(false);
    // An idle slot has no run to finish, so its button is off until a run starts or the slot goes
    // on sale.
    card.row.setEnable(false);
}

void SlotView::openAnimal(int slotId, HouseObject& building) {
    trace("open animal 1");
    Card* card = findCard(slotId);
    if (!card || !isOnSale(card->position)) return;

    trace("open animal 2");
    if (!buyNextCard(building, Currency::Gold, unlockPrice(card->position))) return;

    trace("open animal 3");
    // The new slot starts out idle, whatever its record held before.
    makeIdle(card->slot);
    showUnlocked(*card);
    tipAnimal();
    delegate->refresh(TopBarPart::Balances);
    delegate->save({Code::SaveCharacters, Code::SaveBuildingKinds, Code::SavePenSlots, Code::SaveCells});
}

void SlotView::menuOkCallback() {
    now = currentTime();
    bool hasStarted = false;
    for (Card& card : cards) {
        // Skips locked slots, runs in progress, which would otherwise start over, and slots whose
        // good is unknown.
        if (!isUnlocked(card.position) || card.slot.isok || !card.good) continue;
        card.slot.isok = true;
        // `time` holds the end of the run, not its start: begun at 1000 with a run time of 60, it
        // ends at 1060 and is collected from 1061 on.
        card.slot.time = now + card.good->timethuhoach;
        showRunning(card, &character());
        hasStarted = true;
    }
    if (hasStarted) delegate->save({Code::SavePenSlots});
}

void SlotView::updateSecond() {
    now = currentTime();
    bool hasCollected = false;
    for (Card& card : cards) {
        if (!card.slot.isok) continue;
        if (isRunOver(card.slot.time, now)) {
            collect(card);
            hasCollected = true;
        } else {
            showRunning(card, &character());
        }
    }
    // Saving waits until all cards are done, so several runs that end in one tick are saved
    // together, and a tick without a harvest saves nothing.
    if (!hasCollected) return;

    delegate->save({Code::SaveGoods, Code::SavePenSlots});
    updateUI();
}

void SlotView::finishFacSelect(int slotId) {
    Card* card = findCard(slotId);
    // Payment stands last because it takes the money as it succeeds; an unknown or idle slot must
    // be turned away before it. With 44 seconds left the price is 44 / 15 + 1 = 3.
    if (!card || !card->slot.isok || !payToFinish(character(), card->slot.time, now)) return;

    collect(*card);
    delegate->refresh(TopBarPart::Balances);
    delegate->save({Code::SaveCharacters, Code::SaveGoods, Code::SavePenSlots});
    updateUI();
}

void SlotView::collect(Card& card) {
    // A slot with an unknown good yields nothing but is still set free, so its run doesn't come up
    // again at every tick.
    if (card.good) addStock(card.good->count, yieldPerRun);
    makeIdle(card.slot);
    showIdle(card);
}

}  // namespace velkandrum
