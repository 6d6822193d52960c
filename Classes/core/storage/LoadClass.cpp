/*
 * Loads the texts and the catalogues in one language, in two stages. `read` gathers everything
 * into a `Tables` and leaves the player unchanged, so a file that fails costs nothing;
 * `putInPlace` then moves it over. At the start the catalogues move in whole. On a change of
 * language the held records stay and only trade their texts with freshly read ones, so pointers to
 * them keep working. The player's character must be set before either, since its id goes into
 * choosing the save files.
 */
#include "core/storage/LoadClass.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "core/Text.h"
#include "core/state/Limits.h"
#include "core/storage/Attributes.h"
#include "core/storage/SaveFile.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace velkandrum {
namespace {

constexpr const char* textsAsset = "velkandrum5text.xml";

template <class T>
void addMembers(Members& members, T& record) {
    AttributeWalk walk(members);
    describe(walk, record);
}

// Must not throw, as the assertion below ensures: a stop between two catalogues would leave the
// player half loaded.
template <class T>
void putCatalogue(engine::Dictionary<T>& catalogue, engine::Dictionary<T>& loaded) noexcept {
    static_assert(std::is_nothrow_move_assignable_v<engine::Dictionary<T>>);
    catalogue = std::move(loaded);
}

}  // namespace

LoadClass::LoadClass(const engine::Assets& assets, engine::WritableFolder& folder) : assets(assets), folder(folder) {}

void LoadClass::readTexts(Tables& tables) const {
    try {
        const Table table = Table::fromAsset(assets, textsAsset);
        for (const pugi::xml_node element : table.records()) {
            AttributeWalk walk(element, AttributeWalk::Direction::Read, tables.language == PlayerClass::vietnamese);
            // A text's id is its position in the asset, counted from 0, so the order of the
            // records matters.
            walk.translated("name", tables.texts.emplace_back());
        }
    } catch (const std::bad_alloc&) {
        throw engine::Error(fmt::sprintf("Memory ran out while reading %s", textsAsset));
    }
}

template <class T>
void LoadClass::readCatalogue(SaveKind kind, int characterId, const engine::Dictionary<T>& catalogue,
                              engine::Dictionary<T>& loaded, Tables& tables) const {
    const Table table = SaveFile::load(assets, folder, kind, characterId);
    try {
        // What the file holds, by id. A record that comes twice takes the values of the last.
        engine::Dictionary<T> values;
        for (const pugi::xml_node element : table.records()) {
            const int id = idOf(element);
            T* value = values.find(id);
            if (!value) value = &values.insert(id, engine::create<T>());
            readRecord(element, *value, tables.language == PlayerClass::vietnamese);
        }
        if (tables.isStart) {
            loaded = std::move(values);
            return;
        }

        // Only the texts move over, and only into the records that are held.
        for (const std::shared_ptr<T>& value : values) {
            // A record in the file that is not held is skipped, and a held one that the file lacks
            // keeps its old texts.
            T* held = catalogue.find(value->id);
            if (!held) continue;
            addMembers(tables.held, *held);
            addMembers(tables.read, *value);
            // `tables.read` now points into this record, and `values` ends with this call; sharing
            // the record here keeps those pointers good until the swap.
            tables.values.push_back(value);
        }
    } catch (const std::bad_alloc&) {
        // Names the save file, which a bare `bad_alloc` could not.
        throw engine::Error(fmt::sprintf("Memory ran out while reading %s", saveNameOf(kind, characterId)));
    }
}

LoadClass::Tables LoadClass::read(const PlayerClass& player, int language) const {
    return read(player, language, false);
}

LoadClass::Tables LoadClass::read(const PlayerClass& player, int language, bool isStart) const {
    Tables tables;
    tables.language = language;
    tables.isStart = isStart;
    // The texts come first, because the default name is taken from them.
    readTexts(tables);
    // Only the start gives a default name: a stored "abc", 3 bytes long, is replaced. If the texts
    // end before the default name, the player's name becomes empty.
    if (isStart && player.character->name.size() < minNameBytes) {
        const auto index = static_cast<std::size_t>(Text::DefaultName);
        tables.playerName = index < tables.texts.size() ? tables.texts[index] : std::string();
    }

    const int id = player.character->id;
    readCatalogue(SaveKind::Goods, id, player.heroes, tables.heroes, tables);
    engine::log::debug("load item");
    readCatalogue(SaveKind::Items, id, player.items, tables.items, tables);
    readCatalogue(SaveKind::Achievements, id, player.archis, tables.archis, tables);
    readCatalogue(SaveKind::Orders, id, player.quests, tables.quests, tables);
    readCatalogue(SaveKind::FactorySlots, id, player.factories, tables.factories, tables);
    readCatalogue(SaveKind::PenSlots, id, player.animals, tables.animals, tables);
    readCatalogue(SaveKind::BuildingKinds, id, player.houses, tables.houses, tables);
    return tables;
}

void LoadClass::Tables::putInPlace(PlayerClass& player) && {
    // All that can fail, and it changes no value.
    player.texts.reserve(texts.size());
    // At the start both lists are empty and this does nothing. On a change of language the old
    // texts end up in the records of `values` and go with them.
    swapValues(held, read);

    player.languge = language;
    // The table keeps its length, so every text stays where it is.
    player.texts.resize(texts.size());
    std::ranges::move(texts, player.texts.begin());
    if (playerName) player.character->name.swap(*playerName);
    // On a change of language the catalogues here were left empty; moving them in would wipe the
    // held records.
    if (!isStart) return;

    putCatalogue(player.heroes, heroes);
    putCatalogue(player.items, items);
    putCatalogue(player.archis, archis);
    putCatalogue(player.quests, quests);
    putCatalogue(player.factories, factories);
    putCatalogue(player.animals, animals);
    putCatalogue(player.houses, houses);
}

void LoadClass::setPlayer(PlayerClass& player) const {
    const bool holdsRecords = !player.heroes.empty() || !player.items.empty() || !player.archis.empty() ||
                              !player.quests.empty() || !player.factories.empty() || !player.animals.empty() ||
                              !player.houses.empty();
    // Replacing the catalogues would destroy records that screens may still point to.
    if (holdsRecords) throw std::logic_error("The tables are read at the start, before any record is held");
    read(player, player.languge, true).putInPlace(player);
}

}  // namespace velkandrum
