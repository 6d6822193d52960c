#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Where a map's cells lie. Row 0 is at the top; points count from the map's lower-left corner.
struct TileGrid {
    int columns = 0;
    int rows = 0;
    Size cellSize;
    /// Rows are half a cell apart, and the odd ones lie half a cell to the right.
    bool isStaggered = false;

    constexpr bool contains(int column, int row) const {
        return column >= 0 && column < columns && row >= 0 && row < rows;
    }

    constexpr float rowStep() const { return isStaggered ? cellSize.height / 2 : cellSize.height; }
    constexpr float oddRowShift() const { return isStaggered ? cellSize.width / 2 : 0; }

    /// The lower-left corner of the cell's box.
    constexpr Vec2 cornerOf(int column, int row) const {
        return {column * cellSize.width + (row % 2 != 0 ? oddRowShift() : 0), (rows - 1 - row) * rowStep()};
    }

    constexpr Size size() const {
        return {columns * cellSize.width + oddRowShift(), (rows - 1) * rowStep() + cellSize.height};
    }
};

}  // namespace engine
