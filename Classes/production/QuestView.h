#pragma once

#include <optional>
#include <vector>

#include "core/dialogs/TownDialog.h"
#include "core/widgets/AmountLine.h"

namespace velkandrum {

class NeedCells;
class OrderCard;
class QuestObjectOpen;

/// The orders board: goods are delivered for gold and experience, and a new order takes the place of the old.
class QuestView : public TownDialog {
public:
    QuestView() : TownDialog(Code::Orders, DialogFrame::large, {.menuZ = 5, .farewell = farewell::itemView}) {}

private:
    void build() override;
    void iniView();

    /// Gives every row that lacks one an order, and lays out the cards.
    void openQuest();
    /// False when the row had to stay empty.
    bool addNew(QuestObjectOpen& order);
    void addShopItem(Menu& menu, QuestObjectOpen& order, Vec2 position);
    void updateShopItem();

    /// Ticks the cards that can be delivered and selects the first of them, or else the first of all.
    void checkEnable();
    void menuQuestCallback(OrderCard& card);
    void updateUI(const QuestObjectOpen& order);

    void menuOkCallback();
    void reportLevelRise();

    std::vector<OrderCard*> cards;
    /// Null only on a board without cards.
    OrderCard* selectedCard = nullptr;
    NeedCells* requirementCells = nullptr;
    std::optional<AmountLine> goldReward;
    std::optional<AmountLine> experienceReward;
    MenuItem* deliverButton = nullptr;
};

}  // namespace velkandrum
