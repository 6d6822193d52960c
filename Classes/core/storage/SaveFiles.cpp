#include "core/storage/SaveFiles.h"

#include <algorithm>

#include "core/storage/Attributes.h"
#include "core/storage/SaveFile.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace velkandrum {
namespace {

/// The world file counts y downwards from here.
constexpr int worldMapTop = 415;

/// Each element takes the first record with its id that no earlier element took, so neither the order of the list nor
/// the numbering of the file can put one record's values in another's place. An element with none is left as stored.
template <class T>
void updateFromList(Table& table, std::vector<std::shared_ptr<T>> unwritten) {
    for (const pugi::xml_node element : table.records()) {
        const auto record = std::ranges::find(unwritten, idOf(element), &T::id);
        if (record == unwritten.end()) continue;
        updateRecord(element, **record);
        unwritten.erase(record);
    }
}

}  // namespace

SaveFiles::SaveFiles(const engine::Assets& assets, engine::WritableFolder& folder, PlayerClass& player)
    : assets(assets), folder(folder), player(player) {}

int SaveFiles::characterId() const {
    return player.character ? player.character->id : 0;
}

Table SaveFiles::load(SaveKind kind) {
    return SaveFile::load(assets, folder, kind, characterId());
}

void SaveFiles::readSettings() {
    const Table table = load(SaveKind::Settings);
    for (const pugi::xml_node element : table.records()) readRecord(element, player);
}

void SaveFiles::readCharacters() {
    const Table table = load(SaveKind::Characters);
    for (const pugi::xml_node element : table.records()) {
        CharObject& character = *player.characters.emplace_back(createRecord<CharObject>(element));
        if (character.lv > 0) continue;
        character.lv = 1;
        character.exp = 0;
    }
    engine::log::debug("-----avc----");
    player.character = player.characters.front().get();
    player.character->thecup = 0;
}

void SaveFiles::readWorlds() {
    const Table table = load(SaveKind::Worlds);
    for (const pugi::xml_node element : table.records()) {
        WorldObject& world = *player.worlds.emplace_back(createRecord<WorldObject>(element));
        world.__y = worldMapTop - world.__y;
    }
    engine::log::debug("load finish");
}

void SaveFiles::readTiles() {
    engine::log::debug("load map");
    const Table table = load(SaveKind::Tiles);
    for (const pugi::xml_node element : table.records()) {
        const HouseObject& cell = *player.tiles.emplace_back(createRecord<HouseObject>(element));
        const HouseObjectOpen* kind = player.houses.find(cell.id);
        if (kind) addCapped(player.character->thecup, kind->hoa, maxBalance);
    }
}

// Play goes on when a file cannot be written: the state is still in memory, and the next save may succeed.
template <class Change>
void SaveFiles::rewrite(SaveKind kind, Change change) {
    try {
        SaveFile file(assets, folder, kind, characterId());
        change(file);
        file.store();
    } catch (const engine::Error& error) {
        engine::log::error("%s was not saved: %s", saveNameOf(kind, characterId()), error.what());
    }
}

template <class T>
void SaveFiles::saveCatalogue(SaveKind kind, const engine::Dictionary<T>& catalogue) {
    rewrite(kind, [&](SaveFile& file) {
        for (const pugi::xml_node element : file.table.records()) {
            if (T* record = catalogue.find(idOf(element))) updateRecord(element, *record);
        }
    });
}

void SaveFiles::saveConfig(PlayerClass& settings) {
    rewrite(SaveKind::Settings, [&](SaveFile& file) {
        for (const pugi::xml_node element : file.table.records()) updateRecord(element, settings);
    });
}

void SaveFiles::saveData(const std::vector<std::shared_ptr<CharObject>>& characters) {
    rewrite(SaveKind::Characters, [&](SaveFile& file) {
        // A file made anew must name the player by the id that the player's other files carry.
        if (file.isNew() && player.character) file.table.records().begin()->attribute("id").set_value(characterId());
        updateFromList(file.table, characters);
    });
}

void SaveFiles::saveHeroOpen() {
    save(SaveKind::Goods);
}
void SaveFiles::saveItemOpen() {
    save(SaveKind::Items);
}
void SaveFiles::saveArchiOpen() {
    save(SaveKind::Achievements);
}
void SaveFiles::saveHouseOpen() {
    save(SaveKind::BuildingKinds);
}
void SaveFiles::saveQuestOpen() {
    save(SaveKind::Orders);
}
void SaveFiles::saveFactoryOpen() {
    save(SaveKind::FactorySlots);
}
void SaveFiles::saveAnimalOpen() {
    save(SaveKind::PenSlots);
}
void SaveFiles::saveTile() {
    save(SaveKind::Tiles);
}

void SaveFiles::saveRank(const std::vector<std::shared_ptr<RankObject>>& rows) {
    rewrite(SaveKind::Ranking, [&](SaveFile& file) { updateFromList(file.table, rows); });
}

void SaveFiles::saveWorld(const std::vector<std::shared_ptr<WorldObject>>& worlds) {
    rewrite(SaveKind::Worlds, [&](SaveFile& file) { updateFromList(file.table, worlds); });
}

void SaveFiles::saveTown() {
    for (const SaveKind kind : townKinds()) save(kind);
}

void SaveFiles::save(SaveKind kind) {
    switch (kind) {
        case SaveKind::Settings: return saveConfig(player);
        case SaveKind::Characters: return saveData(player.characters);
        case SaveKind::Ranking: return saveRank(player.ranking);
        case SaveKind::Worlds: return saveWorld(player.worlds);
        case SaveKind::Tiles:
            return rewrite(kind, [this](SaveFile& file) {
                file.table.clear();
                for (const auto& cell : player.tiles) appendRecord(file.table, *cell);
            });
        case SaveKind::Goods: return saveCatalogue(kind, player.heroes);
        case SaveKind::Items: return saveCatalogue(kind, player.items);
        case SaveKind::Achievements: return saveCatalogue(kind, player.archis);
        case SaveKind::BuildingKinds: return saveCatalogue(kind, player.houses);
        case SaveKind::Orders: return saveCatalogue(kind, player.quests);
        case SaveKind::FactorySlots: return saveCatalogue(kind, player.factories);
        case SaveKind::PenSlots: return saveCatalogue(kind, player.animals);
    }
}

}  // namespace velkandrum
