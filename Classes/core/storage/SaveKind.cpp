#include "core/storage/SaveKind.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include <fmt/printf.h>

#include "core/GameplayDelegate.h"
#include "core/state/PlayerClass.h"

namespace velkandrum {
namespace {

struct SaveFileRow {
    SaveKind kind;
    /// Stands between "velkandrum5" and ".xml" in the names of the file and its asset.
    std::string_view stem;
    /// One file for every character, rather than one for each.
    bool isShared;
    /// The report that has the town write it alone; `Code::None` when there is none.
    Code code;
    /// The root's save operation of this kind.
    void (*save)(GameplayDelegate& root, PlayerClass& player);
    /// Written whenever the root writes the whole town.
    bool isTown;
};

// The nine files of the town come first, in the order in which the root writes them all.
constexpr std::array<SaveFileRow, 12> saveFiles{{
    {SaveKind::Characters, "data", true, Code::SaveCharacters,
     [](GameplayDelegate& root, PlayerClass& player) { root.saveData(player.characters); }, true},
    {SaveKind::Goods, "hero", false, Code::SaveGoods, [](GameplayDelegate& root, PlayerClass&) { root.saveHeroOpen(); },
     true},
    {SaveKind::Items, "item", false, Code::SaveItems, [](GameplayDelegate& root, PlayerClass&) { root.saveItemOpen(); },
     true},
    {SaveKind::Achievements, "archi", false, Code::None,
     [](GameplayDelegate& root, PlayerClass&) { root.saveArchiOpen(); }, true},
    {SaveKind::BuildingKinds, "house", false, Code::SaveBuildingKinds,
     [](GameplayDelegate& root, PlayerClass&) { root.saveHouseOpen(); }, true},
    {SaveKind::Orders, "quest", false, Code::SaveOrders,
     [](GameplayDelegate& root, PlayerClass&) { root.saveQuestOpen(); }, true},
    {SaveKind::FactorySlots, "factory", false, Code::SaveFactorySlots,
     [](GameplayDelegate& root, PlayerClass&) { root.saveFactoryOpen(); }, true},
    {SaveKind::PenSlots, "animal", false, Code::SavePenSlots,
     [](GameplayDelegate& root, PlayerClass&) { root.saveAnimalOpen(); }, true},
    {SaveKind::Tiles, "tile", false, Code::SaveCells, [](GameplayDelegate& root, PlayerClass&) { root.saveTile(); },
     true},
    {SaveKind::Settings, "cf", true, Code::SaveSettings,
     [](GameplayDelegate& root, PlayerClass& player) { root.saveConfig(player); }, false},
    {SaveKind::Ranking, "rank", true, Code::None,
     [](GameplayDelegate& root, PlayerClass& player) { root.saveRank(player.ranking); }, false},
    {SaveKind::Worlds, "world", false, Code::None,
     [](GameplayDelegate& root, PlayerClass& player) { root.saveWorld(player.worlds); }, false},
}};

const SaveFileRow& rowOf(SaveKind kind) {
    return *std::ranges::find(saveFiles, kind, &SaveFileRow::kind);
}

}  // namespace

std::string saveNameOf(SaveKind kind, int characterId) {
    if (rowOf(kind).isShared) return "\\" + assetNameOf(kind);
    return fmt::sprintf("\\velkandrum5%s_%d.xml", rowOf(kind).stem, characterId);
}

std::optional<SaveKind> saveKindNamed(std::string_view name, int characterId) {
    const auto row = std::ranges::find_if(
        saveFiles, [&](const SaveFileRow& candidate) { return saveNameOf(candidate.kind, characterId) == name; });
    if (row == saveFiles.end()) return std::nullopt;
    return row->kind;
}

bool isSaveName(std::string_view name) {
    // A character's file ends in its id, after an underscore; the name that the id gives must be this one.
    int characterId = 0;
    if (const std::size_t mark = name.rfind('_'); mark != std::string_view::npos)
        std::from_chars(name.data() + mark + 1, name.data() + name.size(), characterId);
    return saveKindNamed(name, characterId).has_value();
}

std::string assetNameOf(SaveKind kind) {
    return fmt::sprintf("velkandrum5%s.xml", rowOf(kind).stem);
}

std::optional<SaveKind> saveKindOf(Code code) {
    const auto row = std::ranges::find(saveFiles, code, &SaveFileRow::code);
    if (code == Code::None || row == saveFiles.end()) return std::nullopt;
    return row->kind;
}

std::vector<Code> saveCodes() {
    std::vector<Code> codes;
    for (const SaveFileRow& row : saveFiles) {
        if (row.code != Code::None) codes.push_back(row.code);
    }
    std::ranges::sort(codes);
    return codes;
}

std::vector<SaveKind> allSaveKinds() {
    std::vector<SaveKind> kinds;
    for (const SaveFileRow& row : saveFiles) kinds.push_back(row.kind);
    return kinds;
}

std::vector<SaveKind> townKinds() {
    std::vector<SaveKind> kinds;
    for (const SaveFileRow& row : saveFiles) {
        if (row.isTown) kinds.push_back(row.kind);
    }
    return kinds;
}

void askToSave(GameplayDelegate& root, PlayerClass& player, SaveKind kind) {
    rowOf(kind).save(root, player);
}

}  // namespace velkandrum
