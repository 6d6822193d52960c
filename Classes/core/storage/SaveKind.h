#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Code.h"

namespace velkandrum {

class GameplayDelegate;
class PlayerClass;

/// The twelve save files. Each one's name, save code and writer are in one table, in SaveKind.cpp.
enum class SaveKind {
    Settings,
    Characters,
    Ranking,
    Worlds,
    Tiles,
    Goods,
    Items,
    Achievements,
    BuildingKinds,
    Orders,
    FactorySlots,
    PenSlots,
};

/// The file's name in the writable folder. It begins with a backslash, which is part of the name.
std::string saveNameOf(SaveKind kind, int characterId);

/// Whether it is the name of a save file, of any character: the names of the game's own files in the writable folder.
bool isSaveName(std::string_view name);

/// The kind of the file of that name; nothing when no file of the character has it.
std::optional<SaveKind> saveKindNamed(std::string_view name, int characterId);

/// The asset that the file is first made from.
std::string assetNameOf(SaveKind kind);

/// The kind that a save code (20 to 28) has the town write; nothing for any other code.
std::optional<SaveKind> saveKindOf(Code code);

/// Every save code, in the order of their numbers.
std::vector<Code> saveCodes();

/// All twelve, the town's first.
std::vector<SaveKind> allSaveKinds();

/// The files that play in the town changes, in the order in which the root writes them all.
std::vector<SaveKind> townKinds();

/// Has the root write the file of that kind through its own save operation, from the state.
void askToSave(GameplayDelegate& root, PlayerClass& player, SaveKind kind);

}  // namespace velkandrum
