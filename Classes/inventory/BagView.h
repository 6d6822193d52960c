#pragma once

#include "core/dialogs/ParentDialog.h"

namespace velkandrum {

class HeroObjectOpen;
class ItemObjectOpen;

/// The bag: the farm goods, factory goods and items that the player has, in three tabs.
class BagView : public ParentDialog {
public:
    BagView() : ParentDialog(Code::Bag, DialogFrame::sheet.restingAt(25)) {}

    // These open the quantity dialog. The town calls them for a card's button.
    void setHeroView(int goodId);
    void setItemView(int itemId);

    /// Shows how many of that good or item are left, if it has a card.
    void OkNap(int kind, int id) override;

private:
    enum Tab { FarmGoods = 1, FactoryGoods = 2, Items = 3 };

    void build() override;
    void menuTypeCallback(Tab tab);
    void openWorld(Tab tab);
    void addHeroItem(const HeroObjectOpen& good);
    void addItemItem(const ItemObjectOpen& item);
    void addCard(int id, std::string_view icon, int count, Code cardCode);
    /// Null when no card has that id. Every id on the way goes to the log.
    AppObject* findItemCard(int id) const;
    /// A count of 0 takes the card away.
    void showCount(AppObject& card, int count);

    ChoiceGroup tabs;
    ListApp* listApp = nullptr;
};

}  // namespace velkandrum
