#include "core/storage/LoadClass.h"

#include "core/GameplayDelegate.h"
#include "core/Text.h"
#include "core/storage/Attributes.h"
#include "core/storage/SaveFile.h"
#include "engine/base/Log.h"

namespace velkandrum {

LoadClass::LoadClass(const engine::Assets& assets, engine::WritableFolder& folder) : assets(assets), folder(folder) {}

void LoadClass::loadTexts(PlayerClass& player) const {
    const Table table = Table::fromAsset(assets, "velkandrum5text.xml");
    player.texts.clear();
    for (const pugi::xml_node element : table.records()) {
        AttributeWalk walk(element, AttributeWalk::Direction::Read, player.isVietnamese());
        walk.translated("name", player.texts.emplace_back());
    }
}

template <class T>
void LoadClass::loadCatalogue(SaveKind kind, const PlayerClass& player, engine::Dictionary<T>& catalogue) {
    const Table table = SaveFile::load(assets, folder, kind, player.character->id);
    catalogue.clear();
    for (const pugi::xml_node element : table.records()) {
        catalogue.insert(idOf(element), createRecord<T>(element, player.isVietnamese()));
    }
}

void LoadClass::setPlayer(GameplayDelegate& delegate, PlayerClass& player) {
    loadTexts(player);
    if (player.character->name.size() < minNameBytes) player.character->name = delegate.getText(Text::DefaultName);

    loadCatalogue(SaveKind::Goods, player, player.heroes);
    engine::log::debug("load item");
    loadCatalogue(SaveKind::Items, player, player.items);
    loadCatalogue(SaveKind::Achievements, player, player.archis);
    loadCatalogue(SaveKind::Orders, player, player.quests);
    loadCatalogue(SaveKind::FactorySlots, player, player.factories);
    loadCatalogue(SaveKind::PenSlots, player, player.animals);
    loadCatalogue(SaveKind::BuildingKinds, player, player.houses);
}

}  // namespace velkandrum
