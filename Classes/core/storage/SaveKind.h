#pragma once

#include <string>

namespace velkandrum {

/// The twelve save files. All but the first three belong to one character.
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

/// The asset that the file is first made from.
std::string assetNameOf(SaveKind kind);

}  // namespace velkandrum
