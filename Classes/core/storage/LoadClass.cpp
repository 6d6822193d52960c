#include "core/storage/LoadClass.h"

#include <algorithm>
#include <new>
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
            walk.translated("name", tables.texts.emplace_back());
        }
    } catch (const std::bad_alloc&) {
        throw engine::Error(fmt::sprintf("Memory ran out while reading %s", textsAsset));
    }
}

template <class T>
void LoadClass::readCatalogue(SaveKind kind, int characterId, const engine::Dictionary<T>& catalogue, Unread unread,
                              engine::Dictionary<T>& loaded, Tables& tables) const {
    const Table table = SaveFile::load(assets, folder, kind, characterId);
    // What the file holds, by id. A record that comes twice takes the values of the last.
    engine::Dictionary<T> values;
    for (const pugi::xml_node element : table.records()) {
        const int id = idOf(element);
        T* value = values.find(id);
        if (!value) value = &values.insert(id, engine::create<T>());
        readRecord(element, *value, tables.language == PlayerClass::vietnamese);
    }

    if (unread == Unread::Stay) loaded = catalogue;
    for (const std::shared_ptr<T>& value : values) {
        std::shared_ptr<T> held = catalogue.share(value->id);
        if (!held) {
            loaded.insert(value->id, value);
            continue;
        }
        addMembers(tables.held, *held);
        addMembers(tables.read, *value);
        tables.values.push_back(value);
        loaded.insert(value->id, std::move(held));
    }
    for (const auto& record : catalogue) {
        if (!loaded.find(record->id)) tables.leaving.push_back(record);
    }
}

LoadClass::Tables LoadClass::read(const PlayerClass& player, int language) const {
    Tables tables;
    tables.language = language;
    readTexts(tables);
    if (player.character->name.size() < minNameBytes) {
        const auto index = static_cast<std::size_t>(Text::DefaultName);
        tables.playerName = index < tables.texts.size() ? tables.texts[index] : std::string();
    }

    const int id = player.character->id;
    readCatalogue(SaveKind::Goods, id, player.heroes, Unread::Leave, tables.heroes, tables);
    engine::log::debug("load item");
    readCatalogue(SaveKind::Items, id, player.items, Unread::Leave, tables.items, tables);
    readCatalogue(SaveKind::Achievements, id, player.archis, Unread::Leave, tables.archis, tables);
    readCatalogue(SaveKind::Orders, id, player.quests, Unread::Stay, tables.quests, tables);
    readCatalogue(SaveKind::FactorySlots, id, player.factories, Unread::Stay, tables.factories, tables);
    readCatalogue(SaveKind::PenSlots, id, player.animals, Unread::Stay, tables.animals, tables);
    readCatalogue(SaveKind::BuildingKinds, id, player.houses, Unread::Leave, tables.houses, tables);
    return tables;
}

void LoadClass::Tables::putInPlace(PlayerClass& player) && {
    // All that can fail, and it changes no value.
    player.retired.reserve(player.retired.size() + leaving.size());
    player.texts.reserve(texts.size());

    player.languge = language;
    // The table keeps its length, so every text stays where it is.
    player.texts.resize(texts.size());
    std::ranges::move(texts, player.texts.begin());
    if (playerName) player.character->name.swap(*playerName);

    swapValues(held, read);
    putCatalogue(player.heroes, heroes);
    putCatalogue(player.items, items);
    putCatalogue(player.archis, archis);
    putCatalogue(player.quests, quests);
    putCatalogue(player.factories, factories);
    putCatalogue(player.animals, animals);
    putCatalogue(player.houses, houses);
    player.retired.insert(player.retired.end(), leaving.begin(), leaving.end());
}

void LoadClass::setPlayer(PlayerClass& player) const {
    read(player, player.languge).putInPlace(player);
}

}  // namespace velkandrum
