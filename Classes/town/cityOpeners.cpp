// One opener for each dialog that is shown over the town.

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

constexpr std::string_view silently;

/// The nth expansion of either kind costs n times its base price and needs n times these.
constexpr int levelsPerExpansion = 2;
constexpr int cupsPerExpansion = 300;

void offerExpansion(HouseViewOpen& dialog, HouseViewOpen::Kind kind, int number) {
    const int basePrice = kind == HouseViewOpen::Field ? 2000 : 1000;
    dialog.setItem(Code::Expansion, kind, number * basePrice, number * levelsPerExpansion, number * cupsPerExpansion);
}

}  // namespace

template <class View, class... Subject>
View& city::addDialog(Code code, int z, Subject&... subject) {
    auto dialog = create<View>();
    dialog->setDelegate(*this);
    dialog->setPlayer(*player, subject...);
    return addChild(std::move(dialog), z, tagOf(code));
}

template <class View, class... Subject>
View& city::openDialog(Code code, int z, std::string_view effect, Subject&... subject) {
    setEnable(false);
    if (!effect.empty()) delegate->openSound(effect);
    return addDialog<View>(code, z, subject...);
}

// The common dialogs and the town's own

void city::viewDialog(Question type, int value, std::string_view text, bool twoButtons) {
    delegate->openSound(sound::click);
    removeDialog(Code::Message);
    auto& dialog = addDialog<OpenDialog>(Code::Message, 2000);
    dialog.setDialogDelegate(*this);
    dialog.setItem(type, value, text, twoButtons);
}

void city::citySoundCallback() {
    openDialog<SettingView>(Code::Settings, 800, sound::click);
}

void city::menuPutnameCallback() {
    openDialog<OpenName>(Code::Name, 1000, sound::click);
}

void city::cityHouseCallback() {
    openDialog<HouseView>(Code::BuildingShop, 1000, sound::click);
}

void city::cityHeroCallback() {
    openDialog<ListHero>(Code::SeedList, 500, sound::click);
}

void city::menuRuongCallback() {
    offerExpansion(openDialog<HouseViewOpen>(Code::Expansion, 500, sound::click), HouseViewOpen::Field,
                   player->selectid);
}

void city::menuLockCallback() {
    offerExpansion(openDialog<HouseViewOpen>(Code::Expansion, 500, sound::click), HouseViewOpen::Lock,
                   player->selectid);
}

// Production

void city::cityQuestCallback() {
    openDialog<QuestView>(Code::Orders, 500, silently);
}

void city::cityPetCallback() {
    openDialog<PetView>(Code::PetHouse, 500, silently, map.selected());
}

void city::cityFactoryCallback() {
    openDialog<FactoryView>(Code::Factory, 500, silently);
}

void city::cityAnimalCallback() {
    openDialog<AnimalView>(Code::Pen, 500, silently, map.selected());
}

void city::citySilkroadCallback() {
    openDialog<SilkroadView>(Code::TradeRoad, 500, silently);
}

// Inventory

void city::cityBagCallback() {
    openDialog<BagView>(Code::Bag, 500, sound::click);
}

void city::cityShopCallback() {
    openDialog<ShopView>(Code::Shop, 500, sound::click, map.selected());
}

void city::cityArchiCallback() {
    openDialog<ArchiView>(Code::Achievements, 500, sound::click);
}

void city::cityRankCallback() {
    openDialog<RankView>(Code::Ranking, 500, sound::click);
}

void city::levelUpCallback(int kind, int level) {
    removeDialog(Code::LevelUp);
    openDialog<OpenLevelUp>(Code::LevelUp, 500, sound::end).setItem(kind, level);
}

// Payments

void city::menuNaptheCallback() {
    openDialog<OpenGoldPurchace>(Code::Store, 800, sound::click);
}

void city::menuNapthe2Callback() {
    openDialog<OpenGold>(Code::CardTopUp, 800, sound::click);
}

void city::menuSilverCallback() {
    openDialog<OpenCave>(Code::Cave, 800, sound::click);
}

void city::cityGiftcodeCallback() {
    openDialog<OpenGiftcode>(Code::GiftCode, 500, sound::click);
}

// Adventure

void city::cityVuotaiCallback() {
    openDialog<WorldView>(Code::WorldMap, 500, sound::click);
}

void city::openWorld(int id) {
    openDialog<WorldViewGo>(Code::World, 500, silently).openWorld(id);
}

void city::cityVotanCallback() {
    openDialog<BossView>(Code::Boss, 500, sound::click);
}

void city::cityCupCallback() {
    openDialog<CupView>(Code::CupTiers, 800, sound::click);
}

void city::cityTythiCallback() {
    openDialog<AttackView>(Code::Duel, 500, sound::click);
}

}  // namespace velkandrum
