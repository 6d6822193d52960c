#include "core/storage/LoadClass.h"

#include <algorithm>

#include "core/GameplayDelegate.h"
#include "core/Text.h"
#include "core/storage/Attributes.h"
#include "core/storage/SaveFile.h"
#include "engine/base/Log.h"

namespace velkandrum {

LoadClass::LoadClass(const engine::Assets& assets, engine::WritableFolder& folder) : assets(assets), folder(folder) {}

void LoadClass::loadTexts(PlayerClass& player) const {
    const Table table = Table::fromAsset(assets, "velkandrum5text.xml");
    std::vector<std::string> texts;
    for (const pugi::xml_node element : table.records()) {
        AttributeWalk walk(element, AttributeWalk::Direction::Read, player.isVietnamese());
        walk.translated("name", texts.emplace_back());
    }
    // The table keeps its length, so every text stays where it is.
    player.texts.resize(texts.size());
    std::ranges::move(texts, player.texts.begin());
}

template <class T>
void LoadClass::loadCatalogue(SaveKind kind, PlayerClass& player, engine::Dictionary<T>& catalogue, Unread unread) {
    const Table table = SaveFile::load(assets, folder, kind, player.character->id);
    engine::Dictionary<T> loaded;
    if (unread == Unread::Stay) loaded = catalogue;
    for (const pugi::xml_node element : table.records()) {
        const int id = idOf(element);
        T* record = loaded.find(id);
        if (!record) {
            std::shared_ptr<T> held = catalogue.share(id);
            record = &loaded.insert(id, held ? std::move(held) : engine::create<T>());
        }
        readRecord(element, *record, player.isVietnamese());
    }
    for (const auto& record : catalogue) {
        if (!loaded.find(record->id)) player.retired.push_back(record);
    }
    catalogue = std::move(loaded);
}

void LoadClass::setPlayer(GameplayDelegate& delegate, PlayerClass& player) {
    loadTexts(player);
    if (player.character->name.size() < minNameBytes) player.character->name = delegate.getText(Text::DefaultName);

    loadCatalogue(SaveKind::Goods, player, player.heroes, Unread::Leave);
    engine::log::debug("load item");
    loadCatalogue(SaveKind::Items, player, player.items, Unread::Leave);
    loadCatalogue(SaveKind::Achievements, player, player.archis, Unread::Leave);
    loadCatalogue(SaveKind::Orders, player, player.quests, Unread::Stay);
    loadCatalogue(SaveKind::FactorySlots, player, player.factories, Unread::Stay);
    loadCatalogue(SaveKind::PenSlots, player, player.animals, Unread::Stay);
    loadCatalogue(SaveKind::BuildingKinds, player, player.houses, Unread::Leave);
}

}  // namespace velkandrum
