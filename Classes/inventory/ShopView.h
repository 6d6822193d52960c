#pragma once

#include <vector>

#include "core/dialogs/ParentDialog.h"

namespace velkandrum {

class HouseObject;
class ItemObjectOpen;

/// The item shop. Its stock lives in the item records, and is drawn anew every ten minutes or at once for `money`.
class ShopView : public ParentDialog {
public:
    ShopView() : ParentDialog(Code::Shop, DialogFrame::large, {.farewell = farewell::itemView}) {}

    /// The building gives the title and, by its level, the size of the stock.
    void setPlayer(PlayerClass& state, HouseObject& building);

    /// Opens the quantity dialog. The town calls it for a card's button.
    void checkBuyItem(int itemId);
    /// The early renewal, which the player has confirmed.
    void sendRefreshItem() { beginLoad(); }
    /// Shows the description of building kind 3. No button is bound to it.
    void menuGuideCallback();

    void OkNap(int itemId, int quantity) override;
    void OpenMess(std::string_view text) override;

private:
    void build() override;
    void addRenewalCorner();
    bool isRenewalDue() const;

    void startCountdown();
    void updateSecond();
    void updateBegin();
    void menuRefreshCallback();
    /// Pays for an early renewal or sets the time of the next free one, and goes on to `receiveGetShop`.
    void beginLoad();
    void receiveGetShop();

    void openlistmap();
    void addShopItem(const ItemObjectOpen& item);
    static void showStock(AppObject& card, const ItemObjectOpen& item);
    void updateCountWar(int change);
    void sendBuyItem(ItemObjectOpen& item, int quantity);

    int shopKind = 0;
    /// The number of units that a renewal brings.
    int capacity = 0;
    /// The number of units left.
    int countWar = 0;
    /// The clock as the countdown last showed it.
    UnixTime timenow = 0;

    std::vector<AppObject*> cards;
    ListApp* listApp = nullptr;
    Label* countdown = nullptr;
    Label* stockCounter = nullptr;
};

}  // namespace velkandrum
