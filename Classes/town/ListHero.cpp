/*
 * Lists the goods of one type that the player's level allows, with their stock and order markers
 * as they are when the dialog is built.
 */
#include "town/ListHero.h"

#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

void ListHero::build() {
    addTitle(Text::Seeds);
    addCloseButton();
    list = &addList({.window = {{20, 108}, {708, 120}}, .cell = {105, 120}});
    openWorld(HeroObjectOpen::cropType);
    open();
}

void ListHero::openWorld(int type) {
    list->clear();
    for (const auto& good : player->heroes) {
        // A good above the level gets no card at all: at level 4, one with an `lvr` of 5 is left
        // out.
        if (good->type == type && good->lvr <= character().lv) addShopItem(*good);
    }
    list->setPro();
}

void ListHero::addShopItem(const HeroObjectOpen& good) {
    AppObject& card = list->addRow(good.id, "mvshop2.png");
    addCardPicture(card, frames::ofGood(good.id), {50, 55}, 90);
    // A crop with no stock keeps its card and button and only lacks the number.
    if (good.count > 0) addLabel(card, std::to_string(good.count), {90, 80}, {.align = Align::Right});
    showOrderMarker(card, {17, 76}, *player, good);
    addCardButton(card, *delegate, code, Text::Plant, {50, 5});
}

}  // namespace velkandrum
