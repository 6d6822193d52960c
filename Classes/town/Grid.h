#pragma once

#include <vector>

#include "core/state/HouseObject.h"
#include "core/state/HouseObjectOpen.h"

namespace velkandrum {

/// A place on the town's staggered grid, or off it. Row 0 is at the top; odd rows lie half a tile to the right.
struct Tile {
    static constexpr int columns = HouseObject::gridColumns;
    static constexpr int rows = HouseObject::gridRows;
    static constexpr float width = 128;
    static constexpr float rowHeight = 32.5F;

    int col = 0;
    int row = 0;

    static constexpr Tile ofIndex(int index) { return {index % columns, index / columns}; }
    constexpr int index() const { return row * columns + col; }

    /// The tile that a building snaps to when its foot is at that point of the map. It is always on the grid.
    static Tile snap(engine::Vec2 point);

    /// The tile's lowest corner on the map, where a building stands.
    engine::Vec2 foot() const;

    constexpr bool isOnGrid() const { return col >= 0 && col < columns && row >= 0 && row < rows; }
    constexpr bool isInOddRow() const { return row % 2 != 0; }
    constexpr Tile upLeft() const { return {isInOddRow() ? col : col - 1, row - 1}; }
    constexpr Tile upRight() const { return {isInOddRow() ? col + 1 : col, row - 1}; }

    friend constexpr bool operator==(Tile, Tile) = default;
};

/// The tiles under a building whose lowest tile is `base`: `hang` lines going up to the left, each of `cot` tiles
/// going up to the right. A kind whose size is not one of `markableFootprints` takes up none.
std::vector<Tile> footprint(const HouseObjectOpen& kind, Tile base);

/// The point of a kind's picture that stands on the foot of its lowest tile.
engine::Vec2 anchorOf(const HouseObjectOpen& kind);

}  // namespace velkandrum
