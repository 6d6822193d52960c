/*
 * Runs the item shop: lists the units on offer, renews them by timer or for payment, and sells
 * them. Opening either starts a one-second countdown or, when the time has come, a renewal. Free
 * and paid renewals meet in `beginLoad`, and `receiveGetShop` then draws, saves and lists the
 * stock. A purchase starts in `checkBuyItem`, comes back from the quantity dialog through `OkNap`
 * and ends in `sendBuyItem`. The item records hold the stock, while `cards` and `countWar` mirror
 * it and have to change with it.
 */
#include "inventory/ShopView.h"

#include <algorithm>

#include "core/Diagnostics.h"
#include "core/FrameNames.h"
#include "core/Time.h"
#include "core/dialogs/Refresh.h"
#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/PriceTag.h"
#include "engine/system/Services.h"
#include "inventory/ItemRules.h"
#include "inventory/ShopViewGo.h"

namespace velkandrum {
namespace {

constexpr UnixTime renewalPeriod = 600;
constexpr int unitsBeyondLevel = 5;
constexpr int firstPurchaseAchievement = 4;

constexpr std::size_t cardsPerRow = 4;
/// On a card: the number left, or the mark that says there are none.
constexpr int stockTag = 11;

}  // namespace

void ShopView::setPlayer(PlayerClass& state, HouseObject& building) {
    shopKind = building.id;
    // A building of level 3 gives 3 + 5 = 8 units. Both fields are set before the base takes over,
    // because `build` reads `shopKind` for the title and the stock counter reads `capacity`.
    capacity = building.lv + unitsBeyondLevel;
    ParentDialog::setPlayer(state);
}

void ShopView::build() {
    logMarks({"---hd 1--", "---hd 2--", "---hd 3--"});
    addBuildingTitle(shopKind);
    addRenewalCorner();
    addCloseButton();
    stockCounter = &addLeftLabel(panel, "", {20, 40});
    listApp = &addList({.window = {{20, 60}, {650, 300}}, .cell = {650, 170}, .vertical = true});

    // Has to be read before `isRenewalDue` is asked, which compares with this field and not with
    // the clock.
    timenow = currentTime();
    countdown = &addLeftLabel(panel, refreshCountdown(*delegate, secondsLeft(character().shoptime, timenow)), {20, 378},
                              {.color = colors::red});
    if (isRenewalDue()) {
        // The dialog stays disabled until `openlistmap` has listed the new stock.
        setEnable(false);
        scheduleOnce(0.6F, [this] { updateBegin(); });
    } else {
        startCountdown();
        openlistmap();
    }
    open();
}

void ShopView::addRenewalCorner() {
    addLabel(panel, fmt::sprintf("%s %d", getText(Text::Cost), refreshPrice), {390, 390});
    addPicture(panel, frames::ofCurrency(Currency::Money), {480, 385}, {.scale = 0.5F});
    addButton(Text::Refresh, {550, 385}, [this] { menuRefreshCallback(); }, {.scale = 0.8F});
}

// Renewal

bool ShopView::isRenewalDue() const {
    // The exact second counts as due: with `shoptime` 1000, the renewal comes at 1000 and not at
    // 1001.
    return character().shoptime <= timenow;
}

void ShopView::startCountdown() {
    // After a paid renewal the old tick is still running, and without this a second one would join
    // it.
    unscheduleAll();
    schedule(1, [this] { updateSecond(); });
}

void ShopView::updateSecond() {
    timenow = currentTime();
    countdown->setText(refreshCountdown(*delegate, secondsLeft(character().shoptime, timenow)));
    if (isRenewalDue()) updateBegin();
}

void ShopView::updateBegin() {
    unscheduleAll();
    beginLoad();
}

void ShopView::menuRefreshCallback() {
    setEnable(false);
    askForRefresh(*delegate, Question::ShopRenewal, character());
}

void ShopView::beginLoad() {
    setEnable(false);
    if (isRenewalDue()) {
        timenow = currentTime();
        // Counted from now and not from the missed time, so a long absence brings one renewal: due
        // at 1000 and opened at 4600, the next is at 5200.
        character().shoptime = timenow + renewalPeriod;
    } else {
        payForRefresh(*delegate, character());
    }
    receiveGetShop();
}

void ShopView::receiveGetShop() {
    startCountdown();
    drawShopStock(*player, capacity, delegate->outside().random);
    delegate->save({Code::SaveItems, Code::SaveCharacters});
    openlistmap();
}

// The stock

void ShopView::openlistmap() {
    log::debug("ol1");
    listApp->clear();
    // These point to cards of the list just cleared, so they go with it. `countWar` restarts at 0
    // because `addShopItem` adds up the units again.
    cards.clear();
    countWar = 0;
    for (const auto& item : player->items) {
        if (item->isshop) addShopItem(*item);
    }
    listApp->setPro();
    // A change of 0 just writes the fresh sum to the counter.
    updateCountWar(0);

    setEnable(true);
}

void ShopView::addShopItem(const ItemObjectOpen& item) {
    AppObject& card = addGridCard(*listApp, cards.size(), cardsPerRow, item.id);
    cards.push_back(&card);
    countWar += item.countshop;

    addPicture(card, frames::ofItem(item.id), {75, 90});
    Label& price = addLabel(card, fmt::sprintf("%s %d", getText(Text::Price), item.pricem), {0, 45});
    centerPair(price, addPicture(card, frames::ofCurrency(item.currency()), {0, 40}, {.scale = 0.5F}), 75, 10);
    addCardButton(card, *delegate, Code::ShopItem, Text::Buy, {75, 5}, 0.8F);
    showStock(card, item);
}

void ShopView::showStock(AppObject& card, const ItemObjectOpen& item) {
    // The number and the empty mark share one tag, so whichever the card shows is gone before its
    // successor is added.
    card.removeChildByTag(stockTag);
    if (item.countshop > 0)
        return addNumber(card, item.countshop, {133, 127}, {.align = Align::Right}).setTag(stockTag);

    addPicture(card, frames::emptySlot, {75, 90}, {.z = 8, .tag = stockTag});
    card.setEnable(false);
}

void ShopView::updateCountWar(int change) {
    countWar += change;
    stockCounter->setText(fmt::sprintf("%s: %d/%d", getText(Text::InStock), countWar, capacity));
    // Red means a full stock: 8/8 is red, 7/8 is green.
    stockCounter->setColor(countWar < capacity ? colors::green : colors::red);
}

// Buying

void ShopView::checkBuyItem(int itemId) {
    openChildDialog<ShopViewGo>().openWorld(itemId);
}

void ShopView::OkNap(int itemId, int quantity) {
    // Has to be asked before the child is removed, since the dialog itself knows which price and
    // quantity the player agreed to.
    const bool isOnOffer = childByTag<ShopViewGo>(childTag)->isStillOnOffer();
    removeChildDialog();
    setEnable(true);
    if (!isOnOffer) return delegate->openMessage(getText(Text::OfferChanged));
    sendBuyItem(player->items.at(itemId), quantity);
}

void ShopView::sendBuyItem(ItemObjectOpen& item, int quantity) {
    // Multiplied in 64 bits, as 50,000 units at 50,000 each would not fit in 32.
    character().pay(item.currency(), std::int64_t{quantity} * item.pricem);
    delegate->refresh(TopBarPart::Balances);

    // Units move from the shop to the player: with 3 owned and 5 on offer, buying 2 leaves 5 and
    // 3. The total falls by the same 2, so it matches the records without a new listing.
    addStock(item.count, quantity);
    addStock(item.countshop, -quantity);
    updateCountWar(-quantity);
    // Only an item on offer is sold, and each has its card.
    if (const auto card = std::ranges::find(cards, item.id, &AppObject::id); card != cards.end())
        showStock(**card, item);
    if (item.countshop == 0) log::debug("----------------");
    delegate->save({Code::SaveItems, Code::SaveCharacters});

    delegate->openMessage(fmt::sprintf("%s %d %s", getText(Text::Bought), quantity, item.name));
    delegate->actionDelegate(Code::CheckAchievement, firstPurchaseAchievement);
}

void ShopView::OpenMess(std::string_view text) {
    setEnable(false);
    ParentDialog::OpenMess(text);
}

void ShopView::menuGuideCallback() {
    if (const HouseObjectOpen* kind = player->houses.find(BuildingKind::petHouse)) delegate->openMessage(kind->des);
}

}  // namespace velkandrum
