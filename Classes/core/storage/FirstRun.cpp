/*
 * Builds the table that a new game starts from: it parses the asset of a save kind and writes
 * starting values over attributes that are already there. `adjust` picks the changes by kind; a
 * kind it does not name keeps the asset's values. The ranking goes its own way and is made of
 * blank rivals, so it needs no asset.
 */
#include "core/storage/FirstRun.h"

#include <initializer_list>
#include <utility>

#include "core/state/BuildingKind.h"
#include "core/storage/Attributes.h"
#include "engine/base/Error.h"

namespace velkandrum {
namespace {

constexpr int startingMoney = 100;
constexpr int startingGold = 3000;
constexpr int startingStock = 5;
constexpr int decorationLimit = 1000;

/// An attribute that the record lacks is not added.
void set(pugi::xml_node record, std::initializer_list<std::pair<const char*, int>> values) {
    for (const auto& [name, value] : values) setValue(record.attribute(name), value);
}

void adjustCharacter(pugi::xml_node character) {
    set(character, {{"money", startingMoney}, {"gold", startingGold}, {"isinvitefirst", 1}, {"issharefirst", 1}});
    for (const char* doubleBonus : {"isnap1", "isnap2", "isnap3", "isnap4", "isnap5", "isnap6", "isnappc1", "isnappc2",
                                    "isnappc3", "isnappc4", "isnappc5", "isnappc6"}) {
        set(character, {{doubleBonus, 1}});
    }
}

// Goods 1 and 2 start with 5 in stock and good 3 with none; other goods keep what the asset says.
void adjustGood(pugi::xml_node good) {
    const int id = idOf(good);
    if (id >= 1 && id <= 3) set(good, {{"count", id == 3 ? 0 : startingStock}, {"countwar", 2}, {"status", id}});
}

// An item of 3 stars costs 5 * 3 + 20 = 35.
void adjustItem(pugi::xml_node item) {
    const int id = idOf(item);
    if (id == 1 || id == 3) set(item, {{"count", startingStock}, {"status", 1}});
    set(item, {{"pricem", 5 * item.attribute("star").as_int() + 20}, {"ism", 1}});
}

// A level of 4 gives a price of 300 * 4 + 100 = 1,300 and a `hoa` of 50; for a garden the last
// step replaces these with 130 and 25. A level of -1 gives a price of -200, which reading raises
// to 0.
void adjustBuildingKind(pugi::xml_node kind) {
    const int level = kind.attribute("lvr").as_int();
    const int type = kind.attribute("type").as_int();
    set(kind, {{"pricem", 300 * level + 100}, {"ism", 0}, {"hoa", 10 * (level + 1)}});
    if (type < BuildingType::bought || type > BuildingType::garden) return;

    set(kind, {{"count", type == BuildingType::bought ? 1 : decorationLimit}, {"countexist", 0}});
    if (type == BuildingType::garden) set(kind, {{"pricem", 30 * level + 10}, {"hoa", 5 * (level + 1)}});
}

void adjust(pugi::xml_node record, SaveKind kind) {
    if (kind == SaveKind::Characters) adjustCharacter(record);
    if (kind == SaveKind::Goods) adjustGood(record);
    if (kind == SaveKind::Items) adjustItem(record);
    if (kind == SaveKind::BuildingKinds) adjustBuildingKind(record);
}

Table namelessRivals(const engine::Assets& assets) {
    Table table = Table::parse(assets.tryRead(assetNameOf(SaveKind::Ranking)).value_or("")).value_or(Table());
    table.clear();
    // Ids start at 1, as 0 marks the player's row. The empty names count as missing, being shorter
    // than `minNameBytes`.
    for (int id = 1; id <= RankObject::rivalCount; ++id) {
        const auto rival = engine::create<RankObject>();
        rival->id = id;
        appendRecord(table, *rival);
    }
    return table;
}

}  // namespace

Table firstRunTable(const engine::Assets& assets, SaveKind kind) {
    if (kind == SaveKind::Ranking) return namelessRivals(assets);

    Table table = Table::fromAsset(assets, assetNameOf(kind));
    if (!isUsable(table, kind)) throw engine::Error("The asset " + assetNameOf(kind) + " has no record");
    for (const pugi::xml_node record : table.records()) adjust(record, kind);
    return table;
}

// The first character is the player, so that table needs a record; the others may be empty.
bool isUsable(const Table& table, SaveKind kind) {
    return kind != SaveKind::Characters || !table.empty();
}

}  // namespace velkandrum
