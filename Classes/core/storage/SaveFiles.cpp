#include "core/storage/SaveFiles.h"

#include <algorithm>
#include <charconv>
#include <chrono>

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

/// The files that belong to one character.
constexpr std::array characterKinds{SaveKind::Worlds, SaveKind::Tiles,        SaveKind::Goods,
                                    SaveKind::Items,  SaveKind::Achievements, SaveKind::BuildingKinds,
                                    SaveKind::Orders, SaveKind::FactorySlots, SaveKind::PenSlots};

/// The character ids that name a town in the folder, the one saved last first.
std::vector<int> townsIn(const engine::WritableFolder& folder) {
    std::vector<std::pair<std::chrono::system_clock::time_point, int>> towns;
    std::vector<engine::WritableFolder::Entry> entries;
    try {
        entries = folder.list();
    } catch (const engine::Error&) {
        return {};  // No town is known of.
    }
    for (const auto& [name, lastWritten] : entries) {
        int id = 0;
        std::from_chars(name.data() + std::min(name.rfind('_') + 1, name.size()), name.data() + name.size(), id);
        if (name == saveNameOf(SaveKind::Tiles, id)) towns.emplace_back(lastWritten, id);
    }
    std::ranges::sort(towns, std::greater{});
    std::vector<int> ids;
    for (const auto& town : towns) ids.push_back(town.second);
    return ids;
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
    findOwnTown();
}

// The player's id is read from the characters file, which may have been damaged and still parse. Then the id names no
// file of a town, while the player's own town lies in the folder under another.
void SaveFiles::findOwnTown() {
    CharObject& character = *player.character;
    const auto hasFile = [&](SaveKind kind) { return folder.contains(saveNameOf(kind, character.id)); };
    if (std::ranges::any_of(characterKinds, hasFile)) return;
    const std::vector<int> towns = townsIn(folder);
    if (towns.empty()) return;

    engine::log::warning("The player's id in %s names no town: the town of id %d, saved last, is theirs",
                         saveNameOf(SaveKind::Characters, 0), towns.front());
    character.id = towns.front();
    rewrite(SaveKind::Characters, [&](SaveFile& file) {
        pugi::xml_node record = *file.table.records().begin();
        pugi::xml_attribute id = record.attribute("id");
        if (!id) id = record.prepend_attribute("id");
        if (!id) throw std::bad_alloc();
        setValue(id, character.id);
    });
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

// Play goes on when a file cannot be made, or memory runs out: the state is still in memory, and the next commit
// tries the file again. Until then the other files of its change wait, so that none of the change reaches the disk
// without it.
template <class Change>
void SaveFiles::rewrite(SaveKind kind, Change change) {
    const std::string name = saveNameOf(kind, characterId());
    try {
        SaveFile file(assets, folder, kind, characterId());
        change(file);
        file.store();
        return;
    } catch (const engine::Error& error) {
        engine::log::error("%s was not saved: %s", name, error.what());
    } catch (const std::bad_alloc&) {
        engine::log::error("%s was not saved: memory ran out", name);
    }
    folder.owe(name);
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
        if (file.isNew() && player.character) setValue(file.table.records().begin()->attribute("id"), characterId());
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

std::vector<std::string> SaveFiles::names() const {
    std::vector<std::string> names;
    if (!player.character) return names;
    for (const SaveKind kind : allSaveKinds()) names.push_back(saveNameOf(kind, characterId()));
    return names;
}

void SaveFiles::remake(std::string_view name) {
    if (const std::optional<SaveKind> kind = saveKindNamed(name, characterId())) save(*kind);
}

}  // namespace velkandrum
