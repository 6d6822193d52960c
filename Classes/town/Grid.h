#pragma once

#include <vector>

#include "core/state/HouseObject.h"
#include "core/state/HouseObjectOpen.h"

namespace velkandrum {

/// A place on the town's staggered grid, or off it. Row 0 is at the top; odd rows lie half a tile to the right.
struct Tile {
    static constexpr int columns = HouseObject::gridColumns;
    static constexpr int rows = HouseObject::gridRows;

    int col = 0;
    int row = 0;

    static constexpr Tile ofIndex(int index) { return {index % columns, index / columns}; }
    constexpr int index() const { return row * columns + col; }

    constexpr bool isOnGrid() const { return col >= 0 && col < columns && row >= 0 && row < rows; }
    constexpr bool isInOddRow() const { return row % 2 != 0; }
    constexpr Tile upLeft() const { return {isInOddRow() ? col : col - 1, row - 1}; }
    constexpr Tile upRight() const { return {isInOddRow() ? col + 1 : col, row - 1}; }

    friend constexpr bool operator==(Tile, Tile) = default;
};

/// The tiles under a building whose lowest tile is `base`: `hang` lines going up to the left, each of `cot` tiles
/// going up to the right.
inline std::vector<Tile> footprint(const HouseObjectOpen& kind, Tile base) {
    std::vector<Tile> tiles;
    for (int i = 0; i < kind.hang; ++i, base = base.upLeft()) {
        Tile tile = base;
        for (int j = 0; j < kind.cot; ++j, tile = tile.upRight()) tiles.push_back(tile);
    }
    return tiles;
}

}  // namespace velkandrum
