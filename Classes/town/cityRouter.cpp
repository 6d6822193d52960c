// What the town does with each report of a dialog, and with each answer to a confirmation.

#include "adventure/AttackView.h"
#include "adventure/Stages.h"
#include "core/bridge/InterfaceJNI.h"
#include "core/dialogs/OpenName.h"
#include "core/dialogs/SettingView.h"
#include "core/state/PlayerClass.h"
#include "core/storage/SaveKind.h"
#include "inventory/ArchiView.h"
#include "inventory/BagView.h"
#include "inventory/OpenLevelUp.h"
#include "inventory/ShopView.h"
#include "payments/OpenGold.h"
#include "payments/OpenGoldPurchace.h"
#include "production/FactoryView.h"
#include "production/PetView.h"
#include "production/SlotView.h"
#include "town/HouseViewOpen.h"
#include "town/city.h"

namespace velkandrum {
namespace {

constexpr std::string_view currencyDialogLine = "---------------------------sss---";

}  // namespace

// Calls a method of an open dialog, and does nothing when none is found under the code, so a
// report that comes after its dialog has gone is dropped. Parameters and Arguments are deduced
// apart, which lets an argument convert to the parameter's type instead of having to match it
// exactly.
template <class View, class... Parameters, class... Arguments>
void city::tell(Code code, void (View::*operation)(Parameters...), Arguments&&... arguments) {
    if (View* dialog = dialogs.find<View>(tagOf(code))) (dialog->*operation)(std::forward<Arguments>(arguments)...);
}

// 0 is the report of a dialog that was dismissed; any other value is passed on and the dialog
// stays. Code::Factory with 0 closes the factory, and with 3 it calls setItemSelect(3).
template <class View>
void city::closeOrTell(Code code, void (View::*operation)(int), int value) {
    value == 0 ? closeDialog(code) : tell(code, operation, value);
}

// Removes the dialog and makes the town answer again. removeDialog by itself leaves the town's
// state as it is, which suits a message that stands over another dialog.
void city::closeDialog(Code code) {
    removeDialog(code);
    setEnable(true);
}

// Offers each report to all six routes in turn. No code is a case in two of their switches, and
// the defaults ignore the rest. A code added to two of them would be handled twice.
void city::actionDelegate(Code code, int value) {
    routeRequest(code, value);
    routeTown(code, value);
    routeProduction(code, value);
    routeInventory(code, value);
    routePayments(code, value);
    routeAdventure(code, value);
}

void city::routeRequest(Code code, int value) {
    // Codes that stand for a save are dealt with before the switch, and value plays no part in
    // them.
    if (const std::optional<SaveKind> kind = saveKindOf(code)) return askToSave(*delegate, *player, *kind);
    switch (code) {
        case Code::Refresh: return setModel(static_cast<TopBarPart>(value));
        case Code::CheckAchievement: delegate->checkArchi(value); return;
        default: return;
    }
}

// The common dialogs and the town's own

void city::routeTown(Code code, int value) {
    switch (code) {
        case Code::Settings: return onSettings(value);
        case Code::Name: return onName(value != 0);
        case Code::SeedList: return onSeedList(value);
        case Code::Expansion: return onExpansion(value);
        case Code::BuildingShop:
            // Closing comes first, so the town is enabled again by the time placing begins.
            closeDialog(code);
            if (value != 0) beginPlacing(value);
            return;
        // Only a 0 enables the town again; any other value takes the dialog away and leaves the
        // town's state alone.
        case Code::SpareDialog: return value == 0 ? closeDialog(code) : removeDialog(code);
        case Code::SpareOverlay: return removeDialog(code);
        default: return;
    }
}

void city::onSettings(int result) {
    // The order matters: closing enables the town, and menuPutnameCallback disables it again for
    // the next dialog. Closing last would leave the town enabled beneath the new dialog.
    closeDialog(Code::Settings);
    if (result == SettingView::Rename) menuPutnameCallback();
    if (result == SettingView::Leave) cityCloseCallback();
}

void city::onName(bool isRenamed) {
    closeDialog(Code::Name);
    if (!isRenamed) return;
    // Nothing here writes the name, so character().name must hold the new one before the report
    // comes; the notice below reads it.
    setModel(TopBarPart::Name);
    save({Code::SaveCharacters});
    viewDialog(Question::Notice, 0, fmt::sprintf("%s %s", getText(Text::Renamed), character().name), false);
}

void city::onSeedList(int crop) {
    closeDialog(Code::SeedList);
    if (!map.houseselect) return;
    // The list was left without a choice. beginRuong marked the plot before it opened the list, so
    // the plot loses its children here, and with nothing planted there is nothing to save.
    if (crop == 0) return map.houseselect->removeAllChildren();
    map.addTrong(*map.houseselect, crop);
    save({Code::SaveCells});
}

void city::onExpansion(int bought) {
    closeDialog(Code::Expansion);
    if (bought == 0) return;
    // After the test for 0, whatever is not Field counts as a lock. The selection has to last
    // while the dialog is open, since it decides which cell is opened.
    bought == HouseViewOpen::Field ? map.openRuongOpen(map.selected()) : map.openLockOpen(map.selected());
    save({Code::SaveCells});
}

// Production

void city::routeProduction(Code code, int value) {
    switch (code) {
        case Code::Orders: return closeDialog(code);
        case Code::OrdersLevelUp:
            // This is removeDialog and not closeDialog because the level-up dialog opens next, and
            // the town is to stay disabled throughout.
            removeDialog(Code::Orders);
            return levelUpCallback(OpenLevelUp::playerLevel, character().lv);
        case Code::Factory: return closeOrTell(code, &FactoryView::setItemSelect, value);
        case Code::FactoryFinish: return tell(Code::Factory, &FactoryView::finishFacSelect, value);
        case Code::Pen:
        case Code::TradeRoad: return closeOrTell(code, &SlotView::finishFacSelect, value);
        // The unlock codes have no dialog of their own, so the report goes to the one open under
        // Code::Pen, which is not closed by it.
        case Code::PenUnlock: return tell(Code::Pen, &SlotView::openAnimal, value, map.selected());
        case Code::TradeRoadUnlock: return tell(Code::TradeRoad, &SlotView::openAnimal, value, map.selected());
        case Code::PetHouse: return onPetHouse(value);
        case Code::PetUnlock: return tell(Code::PetHouse, &PetView::openPet, value, map.selected());
        default: return;
    }
}

void city::onPetHouse(int pet) {
    closeDialog(Code::PetHouse);
    if (pet == 0) return;
    character().petid = pet;
    map.addPet(pet);
    save({Code::SaveCharacters});
}

// Inventory

void city::routeInventory(Code code, int value) {
    switch (code) {
        case Code::Bag:
        case Code::Shop:
        case Code::Achievements:
        case Code::Ranking: return closeDialog(code);
        case Code::BagGood: return tell(Code::Bag, &BagView::setHeroView, value);
        case Code::BagItem: return tell(Code::Bag, &BagView::setItemView, value);
        case Code::ShopItem: return tell(Code::Shop, &ShopView::checkBuyItem, value);
        case Code::AchievementClaim:
            // saveArchiOpen is called even if the dialog has gone, since tell then does nothing
            // and returns.
            tell(Code::Achievements, &ArchiView::setUpdateArchi, value);
            return delegate->saveArchiOpen();
        case Code::LevelUp: return onLevelUp(value);
        default: return;
    }
}

void city::onLevelUp(int result) {
    closeDialog(Code::LevelUp);
    if (result == OpenLevelUp::Share) InterfaceJNI::openDialogShare(3, 0, character().lv, player->languge);
}

// Payments

void city::routePayments(Code code, int value) {
    switch (code) {
        case Code::Cave: return closeDialog(code);
        case Code::GiftCode: return onGiftCode(value != 0);
        case Code::Store: return onStore(value);
        case Code::StorePack: log::debug("1"); return tell(Code::Store, &OpenGoldPurchace::setOpenGoldPurchace, value);
        case Code::CardTopUp: log::debug(currencyDialogLine); return closeDialog(code);
        case Code::CardPack: log::debug("1"); return tell(Code::CardTopUp, &OpenGold::setOpenGold, value);
        default: return;
    }
}

void city::onGiftCode(bool isRedeemed) {
    closeDialog(Code::GiftCode);
    if (!isRedeemed) return;
    setAvailable(*btGiftcode, false);
    viewDialog(Question::Notice, 0, getText(Text::GiftCodeRedeemed), false);
}

void city::onStore(int result) {
    log::debug(currencyDialogLine);
    closeDialog(Code::Store);
    if (result == OpenGoldPurchace::PayByCard) menuNapthe2Callback();
}

void city::updateRechage(int value) {
    // The balances in the top bar are refreshed whether or not the store is open; the store is
    // told the value just when it is.
    refresh(TopBarPart::Balances);
    tell(Code::Store, &OpenGoldPurchace::updateRechage, value);
}

// Adventure

void city::routeAdventure(Code code, int value) {
    switch (code) {
        // World passes its value on as the stage, so a 12 plays stage 12. A duel or a boss is
        // played on arenaStage, and there the value just tells playing from dismissing.
        case Code::World: return closeOrPlay(code, value, PlayMode::stage, value);
        case Code::Duel: return closeOrPlay(code, value, PlayMode::duel, arenaStage);
        case Code::Boss: return closeOrPlay(code, value, PlayMode::boss, arenaStage);
        case Code::WorldMap:
            closeDialog(code);
            if (value != 0) openWorld(value);
            return;
        case Code::CupTiers:
            closeDialog(code);
            if (value != 0) cityTythiCallback();
            return;
        case Code::BossRanking:
            // The report has a code of its own, but the dialog to close is the one under
            // Code::Boss.
            closeDialog(Code::Boss);
            if (value != 0) cityRankCallback();
            return;
        default: return;
    }
}

void city::closeOrPlay(Code code, int value, int mode, int stage) {
    closeDialog(code);
    if (value == 0) return;
    if (mode != PlayMode::boss) log::debug("begin play  = %d", value);
    // beginPlay takes no arguments, so the mode and the stage are handed over through the player
    // and must be written first.
    player->playmode = mode;
    player->selectid = stage;
    beginPlay();
}

// Confirmations

void city::removeMessage(Question type) {
    delegate->openSound(sound::click);
    // The town's state is kept, since the question may have stood over the name, shop or duel
    // dialog. The two delegates below enable the town themselves for Share, Invite and Video.
    removeDialog(Code::Message);
    log::debug("type=%d", static_cast<int>(type));
}

void city::buttonDelegate(Question type, int, int) {
    removeMessage(type);
    switch (type) {
        case Question::Rename: return tell(Code::Name, &OpenName::sendChangeName);
        case Question::ShopRenewal: return tell(Code::Shop, &ShopView::sendRefreshItem);
        case Question::NewRival: return tell(Code::Duel, &AttackView::sendRefreshOk);
        case Question::Share:
            setEnable(true);
            return InterfaceJNI::openDialogShare(0, 0, character().lv, player->languge);
        case Question::Invite: setEnable(true); return InterfaceJNI::openDialogInvite();
        case Question::Video: setEnable(true); return rewardVideo();
        default: return;
    }
}

void city::closeDelegate(Question type, int, int) {
    removeMessage(type);
    switch (type) {
        // A refusal enables the dialog that the question belongs to; the town beneath is not
        // enabled until that dialog is closed.
        case Question::Rename: return tell(Code::Name, &Dialog::setEnable, true);
        case Question::ShopRenewal: return tell(Code::Shop, &Dialog::setEnable, true);
        case Question::NewRival: return tell(Code::Duel, &Dialog::setEnable, true);
        case Question::Share:
        case Question::Invite:
        case Question::Video: return setEnable(true);
        default: return;
    }
}

}  // namespace velkandrum
