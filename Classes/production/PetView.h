#pragma once

#include <vector>

#include "production/UnlockingDialog.h"

namespace velkandrum {

class PriceTag;

/// The pet house: pets are bought for `money`, one after the other, and any that is bought can be chosen.
class PetView : public UnlockingDialog {
public:
    PetView() : UnlockingDialog(Code::PetHouse, DialogFrame::sheet.undimmed(), {.menuZ = 30}) {}

    void setPlayer(PlayerClass& state, HouseObject& house);

    /// Buys that pet for the house, if it is the one on sale. The town calls it for the card's button.
    void openPet(int petId, HouseObject& house);

private:
    struct Card {
        int position;
        AppObject& row;
        PriceTag& offer;
    };

    void build() override;
    void openWorld();
    void addShopItem(int petId);
    void addFigure(Node& card, int petId);

    /// Puts the pet that is next in line on sale.
    void tipPet();
    static void showUnlocked(Card& card);

    ListApp* list = nullptr;
    std::vector<Card> cards;
};

}  // namespace velkandrum
