// One opener for each dialog that is shown over the town.

#include <array>

#include "adventure/AttackView.h"
#include "adventure/BossView.h"
#include "adventure/CupView.h"
#include "adventure/WorldView.h"
#include "adventure/WorldViewGo.h"
#include "core/dialogs/OpenDialog.h"
#include "core/dialogs/OpenName.h"
#include "core/dialogs/SettingView.h"
#include "core/state/PlayerClass.h"
#include "inventory/ArchiView.h"
#include "inventory/BagView.h"
#include "inventory/OpenLevelUp.h"
#include "inventory/RankView.h"
#include "inventory/ShopView.h"
#include "payments/OpenCave.h"
#include "payments/OpenGiftcode.h"
#include "payments/OpenGold.h"
#include "payments/OpenGoldPurchace.h"
#include "production/AnimalView.h"
#include "production/FactoryView.h"
#include "production/PetView.h"
#include "production/QuestView.h"
#include "production/SilkroadView.h"
#include "town/HouseView.h"
#include "town/HouseViewOpen.h"
#include "town/ListHero.h"
#include "town/city.h"

namespace velkandrum {
namespace {

// Default-constructed and so empty, which is the case openDialog tests for before it plays a
// sound.
constexpr std::string_view silently;

/// The nth expansion of either kind costs n times its base price and needs n times these.
constexpr int levelsPerExpansion = 2;
constexpr int cupsPerExpansion = 300;

// The third Field expansion is offered for 3 * 2000 = 6000 and needs 3 * 2 = 6 levels and 3 * 300
// = 900 cups; the third Lock costs 3 * 1000 = 3000 and needs the same. Numbers start from 1, since
// 0 would make the price and both needs 0.
void offerExpansion(HouseViewOpen& dialog, HouseViewOpen::Kind kind, int number) {
    const int basePrice = kind == HouseViewOpen::Field ? 2000 : 1000;
    dialog.setItem(Code::Expansion, kind, number * basePrice, number * levelsPerExpansion, number * cupsPerExpansion);
}

/// Where each dialog of the town stands, and what it opens with.
constexpr std::array townDialogs{
    placeOf(Code::Message, layer::message),
    placeOf(Code::Settings, layer::raised),
    placeOf(Code::Name, layer::front),
    placeOf(Code::BuildingShop, layer::front),
    placeOf(Code::SeedList),
    placeOf(Code::Expansion),

    placeOf(Code::Orders, layer::dialog, silently),
    placeOf(Code::PetHouse, layer::dialog, silently),
    placeOf(Code::Factory, layer::dialog, silently),
    placeOf(Code::Pen, layer::dialog, silently),
    placeOf(Code::TradeRoad, layer::dialog, silently),

    placeOf(Code::Bag),
    placeOf(Code::Shop),
    placeOf(Code::Achievements),
    placeOf(Code::Ranking),
    placeOf(Code::LevelUp, layer::dialog, sound::end),

    placeOf(Code::GiftCode),
    placeOf(Code::Store, layer::raised),
    placeOf(Code::CardTopUp, layer::raised),
    placeOf(Code::Cave, layer::raised),

    placeOf(Code::WorldMap),
    placeOf(Code::World, layer::dialog, silently),
    placeOf(Code::Boss),
    placeOf(Code::CupTiers, layer::raised),
    placeOf(Code::Duel),
};

}  // namespace

// The span points into a constexpr array of namespace scope, so it stays valid for as long as the
// program runs.
std::span<const DialogPlace> city::dialogPlaces() {
    return townDialogs;
}

// Opens a dialog with the sound that is kept for its code. The result is a reference, so that a
// caller can go on to fill the dialog, as levelUpCallback does with setItem. Subjects are taken as
// lvalue references, so a temporary cannot be passed.
template <class View, class... Subject>
View& city::openDialog(Code code, Subject&... subject) {
    // The town stays disabled under the dialog until closeDialog enables it again; a way out that
    // calls just removeDialog leaves it disabled.
    setEnable(false);
    const std::string_view effect = dialogs.place(tagOf(code)).sound;
    if (!effect.empty()) delegate->openSound(effect);
    return dialogs.open<View>(
        tagOf(code), [this](View& dialog) { dialog.setDelegate(*this); }, *player, subject...);
}

// The common dialogs and the town's own

void city::viewDialog(Question type, int value, std::string_view text, bool twoButtons) {
    // Unlike openDialog, this method leaves the enabled state of the town alone, so a question can
    // be put over another dialog without changing what lies beneath.
    delegate->openSound(sound::click);
    // An earlier message goes first, so that a new one replaces it instead of sharing its tag.
    removeDialog(Code::Message);
    auto& dialog = dialogs.open<OpenDialog>(
        tagOf(Code::Message),
        [this](OpenDialog& message) {
            message.setDelegate(*this);
            message.setDialogDelegate(*this);
        },
        *player);
    dialog.setItem(type, value, text, twoButtons);
}

void city::citySoundCallback() {
    openDialog<SettingView>(Code::Settings);
}

void city::menuPutnameCallback() {
    openDialog<OpenName>(Code::Name);
}

void city::cityHouseCallback() {
    openDialog<HouseView>(Code::BuildingShop);
}

void city::cityHeroCallback() {
    openDialog<ListHero>(Code::SeedList);
}

void city::menuRuongCallback() {
    // player->selectid must already hold the number of the expansion; beginRuong works it out
    // before it calls this.
    offerExpansion(openDialog<HouseViewOpen>(Code::Expansion), HouseViewOpen::Field, player->selectid);
}

void city::menuLockCallback() {
    // Here the number in selectid comes from beginLock, which also counts from 1.
    offerExpansion(openDialog<HouseViewOpen>(Code::Expansion), HouseViewOpen::Lock, player->selectid);
}

// Production

void city::cityQuestCallback() {
    openDialog<QuestView>(Code::Orders);
}

void city::cityPetCallback() {
    // The view is given the building that map.selected() returns, so a tap must have chosen one
    // first.
    openDialog<PetView>(Code::PetHouse, map.selected());
}

void city::cityFactoryCallback() {
    openDialog<FactoryView>(Code::Factory);
}

void city::cityAnimalCallback() {
    // Five kinds of building share this opener. beginHouse writes selectid and selectvalue for the
    // tapped one beforehand, so they are set while the view is built.
    openDialog<AnimalView>(Code::Pen, map.selected());
}

void city::citySilkroadCallback() {
    openDialog<SilkroadView>(Code::TradeRoad);
}

// Inventory

void city::cityBagCallback() {
    openDialog<BagView>(Code::Bag);
}

void city::cityShopCallback() {
    openDialog<ShopView>(Code::Shop, map.selected());
}

void city::cityArchiCallback() {
    openDialog<ArchiView>(Code::Achievements);
}

void city::cityRankCallback() {
    openDialog<RankView>(Code::Ranking);
}

void city::levelUpCallback(int kind, int level) {
    // Without this, two levels gained in a row would put two dialogs under one tag.
    removeDialog(Code::LevelUp);
    openDialog<OpenLevelUp>(Code::LevelUp).setItem(kind, level);
}

// Payments

void city::menuNaptheCallback() {
    openDialog<OpenGoldPurchace>(Code::Store);
}

void city::menuNapthe2Callback() {
    openDialog<OpenGold>(Code::CardTopUp);
}

void city::menuSilverCallback() {
    openDialog<OpenCave>(Code::Cave);
}

void city::cityGiftcodeCallback() {
    openDialog<OpenGiftcode>(Code::GiftCode);
}

// Adventure

void city::cityVuotaiCallback() {
    openDialog<WorldView>(Code::WorldMap);
}

void city::openWorld(int id) {
    // The world map's report leads here with the number picked there. openDialog passes no number
    // on, so the view is told it once it exists.
    openDialog<WorldViewGo>(Code::World).openWorld(id);
}

void city::cityVotanCallback() {
    openDialog<BossView>(Code::Boss);
}

void city::cityCupCallback() {
    openDialog<CupView>(Code::CupTiers);
}

void city::cityTythiCallback() {
    openDialog<AttackView>(Code::Duel);
}

}  // namespace velkandrum
