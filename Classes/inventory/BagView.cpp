/*
 * Shows the player's stock as cards in a list that is rebuilt from the player's records whenever a
 * tab is chosen. Choosing a card leads to a child dialog for the amount, opened through
 * setHeroView or setItemView. That dialog answers through OkNap, which removes it, reads the new
 * count from the record and updates or removes the one card concerned, without rebuilding the
 * list.
 */
#include "inventory/BagView.h"

#include "core/state/BuildingKind.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Cards.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "inventory/BagViewGo.h"

namespace velkandrum {
namespace {

constexpr int countTag = 10;

}  // namespace

void BagView::build() {
    addBuildingTitle(BuildingKind::barn);
    tabs.addTab(buttons, getText(Text::TabFarmGoods), {400, 260}, [this] { menuTypeCallback(FarmGoods); });
    tabs.addTab(buttons, getText(Text::TabFactoryGoods), {520, 260}, [this] { menuTypeCallback(FactoryGoods); });
    tabs.addTab(buttons, getText(Text::TabItems), {640, 260}, [this] { menuTypeCallback(Items); });
    addCloseButton();

    // The list must exist before the first menuTypeCallback, because openWorld clears and fills
    // it.
    listApp = &addList({.window = {{20, 107}, {708, 120}}, .cell = {105, 120}});
    tabs.setList(*listApp);
    menuTypeCallback(FarmGoods);
    open();
}

void BagView::menuTypeCallback(Tab tab) {
    tabs.choose(tab);
    openWorld(tab);
}

void BagView::openWorld(Tab tab) {
    listApp->clear();
    if (tab == Items) {
        for (const auto& item : player->items) addItemItem(*item);
    } else {
        for (const auto& good : player->heroes) {
            // One test per tab: the farm tab takes what isFarmGood accepts, the factory tab what
            // isFactoryGood accepts.
            if (tab == FarmGoods ? good->isFarmGood() : good->isFactoryGood()) addHeroItem(*good);
        }
    }
    listApp->setPro();
}

void BagView::addHeroItem(const HeroObjectOpen& good) {
    addCard(good.id, frames::ofGood(good.id), good.count, Code::BagGood);
}

void BagView::addItemItem(const ItemObjectOpen& item) {
    addCard(item.id, frames::ofItem(item.id), item.count, Code::BagItem);
}

void BagView::addCard(int id, std::string_view icon, int count, Code cardCode) {
    // Nothing in stock means no card, so a lookup by id can come back empty for a record that does
    // exist.
    if (count == 0) return;
    AppObject& card = listApp->addRow(id, "mvshop2.png");
    addCardPicture(card, icon, {50, 55}, 90);
    // The tag is how showCount finds this number again.
    addNumber(card, count, {90, 80}, {.align = Align::Right}).setTag(countTag);
    addCardButton(card, *delegate, cardCode, Text::Choose, {50, 5});
}

void BagView::setHeroView(int goodId) {
    openChildDialog<BagViewGo>().openWorld(BagViewGo::Good, goodId);
}

void BagView::setItemView(int itemId) {
    openChildDialog<BagViewGo>().openWorld(BagViewGo::Item, itemId);
}

void BagView::OkNap(int kind, int id) {
    removeChildDialog();
    log::debug("bag = %d:%d", kind, id);
    if (kind == BagViewGo::Good) {
        // The count is read from the record, which the dialog has already changed, so no amount
        // has to be passed along.
        if (AppObject* card = listApp->findRow(id)) showCount(*card, player->heroes.at(id).count);
    } else if (kind == BagViewGo::Item) {
        if (AppObject* card = findItemCard(id)) showCount(*card, player->items.at(id).count);
    }
    setEnable(true);
}

AppObject* BagView::findItemCard(int id) const {
    for (const auto& card : listApp->rows) {
        log::debug("%d", card->id);
        if (card->id == id) return card.get();
    }
    return nullptr;
}

void BagView::showCount(AppObject& card, int count) {
    // With stock left only the number changes. Otherwise the row goes, and setPro is called again
    // as it is after filling the list.
    if (count > 0) return card.childByTag<Label>(countTag)->setText(std::to_string(count));

    listApp->removeRow(card);
    listApp->setPro();
}

}  // namespace velkandrum
