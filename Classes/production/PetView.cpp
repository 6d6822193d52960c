/*
 * Fills a list with one card for each pet and sells them in turn. A card is added disabled and
 * locked, then either shown as unlocked or, when it is next in line, given a price and enabled. A
 * purchase turns its card into a selectable one and puts the next on sale.
 */
#include "production/PetView.h"

#include <algorithm>

#include "core/Diagnostics.h"
#include "core/GameLayer.h"
#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/PriceTag.h"

namespace velkandrum {
namespace {

constexpr int petCount = GameLayer::petFigures.size();
constexpr int petFigureKind = 1;

// Positions count from 0, so the first pet costs 250 and the third 350.
constexpr int petPrice(int position) {
    return 250 + 50 * position;
}

}  // namespace

void PetView::setPlayer(PlayerClass& state, HouseObject& house) {
    state.selectvalue = house.lv;
    UnlockingDialog::setPlayer(state);
}

void PetView::build() {
    logMarks({"1111", "1112"});
    addBuildingTitle(BuildingKind::petHouse);
    addCloseButton();
    list = &addList({.window = {{20, 108}, {760, 120}}, .cell = {105, 120}});
    openWorld();
    open();
}

void PetView::openWorld() {
    for (int petId = 1; petId <= petCount; ++petId) addShopItem(petId);
    tipPet();
    list->setPro();
}

void PetView::addShopItem(int petId) {
    AppObject& row = list->addRow(petId, "mvshop2_dis.png");
    addFigure(row, petId);
    addCardButton(row, *delegate, Code::PetUnlock, Text::Unlock, {50, 5});
    row.setEnable(false);

    // Pet ids start at 1 and positions at 0; the id finds the card, the position decides its price
    // and whether it is on sale.
    Card& card = cards.emplace_back(Card{petId - 1, row, addPriceTag(row, {50, 35})});
    if (isUnlocked(card.position)) showUnlocked(card);
}

void PetView::addFigure(Node& card, int petId) {
    Figure& figure = card.addChild(delegate->getAnimationDelegate(petFigureKind, petId, 50, 25));
    // Scales the figure to a height of 80, so one 160 high is halved. The lower bound of 1 keeps a
    // figure without height from dividing by zero.
    figure.setScale(80 / std::max(figure.contentSize().height, 1.0F));
    figure.stop();
}

void PetView::tipPet() {
    for (Card& card : cards) {
        if (!isOnSale(card.position)) continue;
        card.offer.show(petPrice(card.position), Currency::Money, character());
        card.row.setEnable(true);
    }
}

void PetView::showUnlocked(Card& card) {
    card.offer.hide();
    card.row.setFrame("mvshop2.png");
    // From here on the card's button carries the code for choosing the pet instead of the one for
    // buying it.
    card.row.code = Code::PetHouse;
    card.row.setButtonText(Text::Select);
    card.row.setEnable(true);
}

void PetView::openPet(int petId, HouseObject& house) {
    const auto card = std::ranges::find_if(cards, [petId](const Card& each) { return each.row.id == petId; });
    if (card == cards.end() || !isOnSale(card->position)) return;
    // The payment comes last of the checks, and when it fails the card stays as it was.
    if (!buyNextCard(house, Currency::Money, petPrice(card->position))) return;

    showUnlocked(*card);
    tipPet();
    delegate->refresh(TopBarPart::Balances);
    delegate->save({Code::SaveCharacters, Code::SaveCells});
}

}  // namespace velkandrum
