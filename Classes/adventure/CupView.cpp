/*
 * Lists the medal tiers as cards, with cups and bonus time worked out from the rules in
 * `velkandrum::medal`. `build` has to create the list before `openlistmap` fills it, and the duel
 * button only reports, leaving the change of dialog to others.
 */
#include "adventure/CupView.h"

#include "adventure/Medals.h"
#include "core/FrameNames.h"
#include "core/state/CharObject.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/PriceTag.h"

namespace velkandrum {

void CupView::build() {
    addTitle(Text::Cups);
    addButton(Text::Duel, {610, 40}, [this] { menuAttackCallback(); });
    addCloseButton();
    list = &addList({.window = {{20, 100}, {660, 273}}, .cell = {225, 273}, .listId = Code::CupTiers});
    openlistmap();
    open();
}

void CupView::openlistmap() {
    // 600 cups give 600 / 250 + 1 = 3, so the third card is lit.
    const int currentTier = medal::tierOf(character().thecup);
    for (int tier = 1; tier <= medal::topTier; ++tier) addShopItem(tier, medal::cupsFor(tier), tier == currentTier);
    list->setPro();
}

void CupView::addShopItem(int tier, int cups, bool current) {
    AppObject& card = list->addRow(tier, current ? frames::cupTier : frames::cupTierDim);
    card.setY(0);  // It has no button to leave room for.
    addPicture(card, medal::frameOf(tier), {111, 180});

    Sprite& icon = addPicture(card, "mvthecup.png", {0, 90});
    Label& needed = addNumber(card, cups, {0, 90}, {.scale = 0.8F});
    // The number's width varies with its digits, so icon and number are centred as a pair.
    centerPair(icon, needed, 111, 10);
    addLabel(card, fmt::sprintf("%s: +%ds", getText(Text::TimeLimit), medal::bonusSeconds(tier)), {111, 50});
}

void CupView::menuAttackCallback() {
    setEnable(false);
    report(1);
}

}  // namespace velkandrum
