/*
 * Runs the orders board: it fills rows that lack an order, lays out a card for each, and shows the
 * needs and rewards of the selected one. Any change of selection goes through `menuQuestCallback`,
 * which also decides whether the deliver button works. A delivery settles the old order, draws a
 * new one into the same row and then selects again.
 */
#include "production/QuestView.h"

#include <algorithm>

#include "core/Diagnostics.h"
#include "core/state/BuildingKind.h"
#include "core/state/Experience.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "engine/system/Services.h"
#include "production/NeedCells.h"
#include "production/OrderCard.h"
#include "production/Orders.h"

namespace velkandrum {
namespace {

Vec2 placeOfCard(std::size_t position) {
    constexpr int cardsPerLine = 3;
    const auto index = static_cast<int>(position);
    return {70 + 105 * (index % cardsPerLine), 340 - 103 * (index / cardsPerLine)};
}

}  // namespace

void QuestView::build() {
    logMarks({"---hd 1--", "---hd 2--", "---hd 3--"});
    addPicture(panel, "formviewct.png", {510, 234}).setScaleX(0.9F);
    addBuildingTitle(BuildingKind::ordersBoard);
    deliverButton = &addButton(Text::Deliver, {610, 40}, [this] { menuOkCallback(); });
    deliverButton->setEnabled(false);
    addCloseButton();
    iniView();
    openQuest();
    open();
}

void QuestView::iniView() {
    addLeftLabel(panel, getText(Text::Requirements), {350, 390});
    requirementCells = &panel.addChild(create<NeedCells>(QuestObjectOpen::slotCount, Vec2{380, 330}), 100);

    addLeftLabel(panel, getText(Text::OrderRewards), {350, 250});
    goldReward.emplace(addNumber(panel, "", {400, 210}, {.align = Align::Left}), frames::ofCurrency(Currency::Gold),
                       210);
    experienceReward.emplace(addNumber(panel, "", {400, 180}, {.align = Align::Left}), "mvexpicon.png", 180);
}

void QuestView::openQuest() {
    Menu& menu = addMenu(panel, 5);
    bool hasNewOrders = false;
    for (const auto& order : player->quests) {
        // `addNew` runs only for a row that needs an order, and the board is saved only if at
        // least one was really drawn.
        if (needsNewOrder(*order, *player) && addNew(*order)) hasNewOrders = true;
        // The place is worked out before the card joins `cards`, so the count is the new card's
        // own index.
        addShopItem(menu, *order, placeOfCard(cards.size()));
    }
    if (hasNewOrders) delegate->save({Code::SaveOrders});
    checkEnable();
}

bool QuestView::addNew(QuestObjectOpen& order) {
    return generateOrder(order, player->heroes, character().lv, delegate->outside().random);
}

void QuestView::addShopItem(Menu& menu, QuestObjectOpen& order, Vec2 position) {
    // The handler is needed to construct the card, so it can't hold the card itself; it keeps the
    // index the card is about to get and looks it up when pressed.
    const auto onPress = [this, index = cards.size()](ControlObject&) { menuQuestCallback(*cards[index]); };
    OrderCard& card = menu.addChild(create<OrderCard>(order, position, onPress));
    card.showOrder(*delegate);
    cards.push_back(&card);
}

void QuestView::updateShopItem() {
    selectedCard->showOrder(*delegate);
}

void QuestView::checkEnable() {
    // Without cards there is nothing to select, and `cards.front()` below would be invalid.
    if (cards.empty()) return;
    for (OrderCard* card : cards) card->setDeliverable(isDeliverable(card->order, *player));

    const auto firstDeliverable = std::ranges::find_if(cards, &OrderCard::marked);
    menuQuestCallback(firstDeliverable == cards.end() ? *cards.front() : **firstDeliverable);
}

void QuestView::menuQuestCallback(OrderCard& card) {
    selectedCard = &card;
    // Disabling the selected card lights it and keeps it from being pressed again, while the
    // others become selectable.
    for (OrderCard* each : cards) each->setEnabled(each != selectedCard);
    updateUI(card.order);
}

void QuestView::updateUI(const QuestObjectOpen& order) {
    requirementCells->show(Needs(order), *player);
    goldReward->show(std::to_string(order.gold));
    experienceReward->show(std::to_string(order.exp));
    // This keeps `menuOkCallback` from being reached by the button for an order that the stock
    // doesn't cover, as the delivery itself doesn't check again.
    deliverButton->setEnabled(isDeliverable(order, *player));
}

void QuestView::menuOkCallback() {
    logMarks({"1", "2", "3", "4", "5", "6"});
    QuestObjectOpen& order = selectedCard->order;
    // Goods and rewards must be settled before `addNew`, which overwrites this same row.
    Needs(order).takeFromStock(*player);
    character().earn(Currency::Gold, order.gold);
    // Experience is added before the new order is drawn, so after a rise the order is already
    // drawn for the new level.
    const bool hasRisen = gainExperience(character().lv, character().exp, order.exp);
    delegate->refresh(TopBarPart::Balances);
    delegate->refresh(TopBarPart::Level);
    delegate->save({Code::SaveCharacters, Code::SaveGoods});

    addNew(order);
    // Saved whatever `addNew` returned, since the delivered order is gone from the row in both
    // cases.
    delegate->save({Code::SaveOrders});
    // Must come before `checkEnable`, which may move `selectedCard` away from the card whose order
    // was replaced.
    updateShopItem();
    // The delivery lowered the stock that all orders share, so other cards may have lost their
    // tick.
    checkEnable();
    if (hasRisen) reportLevelRise();
}

void QuestView::reportLevelRise() {
    if (const auto id = achievementOfLevel(character().lv)) delegate->actionDelegate(Code::CheckAchievement, *id);
    delegate->actionDelegate(Code::OrdersLevelUp, 0);
}

}  // namespace velkandrum
