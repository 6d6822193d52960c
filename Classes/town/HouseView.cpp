/*
 * Fills a single list with the building kinds of the chosen tab and gives each card the button
 * that fits its state. A tab press runs through `menuTypeCallback` to `openWorld`, which empties
 * the list and adds the matching kinds again. Level, stock and balance are read while a card is
 * built, so a card keeps showing that moment until its tab is chosen again.
 */
#include "town/HouseView.h"

#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/PriceTag.h"

namespace velkandrum {
namespace {

bool isSoldOut(const HouseObjectOpen& kind) {
    // With a `count` of 3 the third building sells the kind out; a `count` of 0 is sold out from
    // the start.
    return kind.countexist >= kind.count;
}

}  // namespace

void HouseView::build() {
    addTitle(Text::BuildingShop);

    int type = BuildingType::bought;
    for (const Text caption : {Text::TabBuildings, Text::TabPlants, Text::TabLandmarks, Text::TabGarden}) {
        // The captions take consecutive type numbers, so their order must match that of the types.
        // `type` is captured by value because the loop goes on to change it.
        tabs.addTab(buttons, getText(caption), {160 + 120 * type, 260}, [this, type] { menuTypeCallback(type); });
        ++type;
    }
    addCloseButton();

    // The list has to exist before the first tab is chosen, since `openWorld` clears it.
    kindList = &addList({.window = {{20, 30}, {760, 170}}, .cell = {155, 170}});
    tabs.setList(*kindList);
    menuTypeCallback(BuildingType::bought);
    open();
}

void HouseView::menuTypeCallback(int type) {
    tabs.choose(type);
    openWorld(type);
}

void HouseView::openWorld(int type) {
    kindList->clear();
    for (const auto& kind : player->houses) {
        if (kind->type == type) addShopItem(*kind);
    }
    kindList->setPro();
}

void HouseView::addShopItem(const HouseObjectOpen& kind) {
    AppObject& card = kindList->addRow(kind.id, isLocked(kind) ? "mvshop1_dis.png" : "mvshop1.png");
    shrinkToFit(addPicture(card, frames::ofBuilding(kind.id), {75, 90}), {120, 100});
    if (isSoldOut(kind)) addPicture(card, "mvitemempty2.png", {75, 85}, {.z = 8});

    const Sprite& cup = addPicture(card, "mvthecup.png", {130, 127}, {.scale = 0.5F, .z = 15});
    // The number's place depends on the width of the cup, which is therefore added first.
    addNumber(card, fmt::sprintf("+%d", kind.hoa), {133 - shownWidth(cup), 127},
              {.color = colors::magenta, .align = Align::Right});

    addPriceTag(card, {75, 40}).show(kind.pricem, kind.currency(), character());
    addBuyButton(card, kind);
}

void HouseView::addBuyButton(AppObject& card, const HouseObjectOpen& kind) {
    constexpr Vec2 place{75, 5};
    card.setDelegate(*delegate, code);
    // The level is tested first, so a kind that is both locked and sold out shows the level it
    // needs.
    if (isLocked(kind)) {
        card.addButton(frames::actionButton, Text::LevelNeeded, place, false);
        card.setButtonText2(fmt::sprintf("%s %d", getText(Text::LevelNeeded), kind.lvr));
    } else if (isSoldOut(kind)) {
        card.addButton(frames::actionButton, Text::SoldOut, place, false);
    } else {
        const bool canPay = character().canAfford(kind.currency(), kind.pricem);
        card.addButton({"btsmall.png", "btsmall_red.png"}, Text::BuyBuilding, place, canPay);
    }
    card.setButtonScale(0.8F);
}

bool HouseView::isLocked(const HouseObjectOpen& kind) const {
    return kind.lvr > character().lv;
}

}  // namespace velkandrum
