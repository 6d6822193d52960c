/*
 * Maps points to tiles and back, and works out which tiles a building covers.
 */
#include "town/Grid.h"

#include <algorithm>

#include "core/state/BuildingKind.h"

namespace velkandrum {
namespace {

constexpr int lastRow = Tile::rows - 1;

bool hasUsualSize(const HouseObjectOpen& kind) {
    return std::ranges::find(markableFootprints, std::pair(kind.hang, kind.cot)) != markableFootprints.end();
}

}  // namespace

Tile Tile::snap(engine::Vec2 point) {
    Tile tile{.row = std::clamp(static_cast<int>(lastRow - point.y / rowHeight), 0, lastRow)};
    const float x = tile.isInOddRow() ? point.x : point.x - width / 2;
    tile.col = std::clamp(static_cast<int>(x / width), 0, columns - 1);
    return tile;
}

engine::Vec2 Tile::foot() const {
    return {static_cast<float>(col) * width + (isInOddRow() ? width : width / 2),
            static_cast<float>(lastRow - row) * rowHeight};
}

std::vector<Tile> footprint(const HouseObjectOpen& kind, Tile base) {
    std::vector<Tile> tiles;
    if (!hasUsualSize(kind)) return tiles;
    // From column 3, row 10, a usual kind with `hang` 2 and `cot` 2 covers (3,10), (3,9), (2,9)
    // and (3,8). Tiles beyond the edge are listed too, so callers must test `isOnGrid`.
    for (int i = 0; i < kind.hang; ++i, base = base.upLeft()) {
        Tile tile = base;
        for (int j = 0; j < kind.cot; ++j, tile = tile.upRight()) tiles.push_back(tile);
    }
    return tiles;
}

engine::Vec2 anchorOf(const HouseObjectOpen& kind) {
    // A `hang` of 2 and a `cot` of 1 put the foot two thirds across the picture. The `max` avoids
    // a division by zero for a kind without a size.
    return {static_cast<float>(kind.hang) / static_cast<float>(std::max(kind.hang + kind.cot, 1)), 0};
}

}  // namespace velkandrum
