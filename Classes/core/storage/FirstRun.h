#pragma once

#include "core/storage/SaveKind.h"
#include "core/storage/Table.h"

namespace velkandrum {

/// What a save file holds in a new game: its asset, with the starting balances, stocks and prices filled in.
/// Throws an `engine::Error` naming the asset when that is missing or damaged; the ranking alone can do without.
Table firstRunTable(const engine::Assets& assets, SaveKind kind);

/// The table has what the game needs of a file of that kind.
bool isUsable(const Table& table, SaveKind kind);

}  // namespace velkandrum
