/*
 * Keeps one number for each cell, an id with mirroring flags above it, and adds the tiles near the
 * visible area to a draw list. Drawing turns the visible rectangle into a range of columns and
 * rows, widened by `reach`, then looks up each cell's tileset and places the tile by its centre.
 * Lookups mask the flags away, while drawing reads them from the stored number.
 */
#include "engine/tilemap/TileLayer.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

constexpr std::uint32_t mirroredAcross = 1U << 31;
constexpr std::uint32_t mirroredUpright = 1U << 30;
constexpr std::uint32_t mirroredDiagonally = 1U << 29;
constexpr std::uint32_t idBits = (1U << 28) - 1;

/// Mirrors a tile about its centre as its cell's flags say: first diagonally, then across and upright.
Transform mirroring(std::uint32_t cell) {
    const Vec2 scale{cell & mirroredAcross ? -1 : 1, cell & mirroredUpright ? -1 : 1};
    // Maps (x, y) to (-y, -x), which swaps the upper-right and lower-left corners. The order
    // matters: mirrored across afterwards, a point ends at (y, -x), a quarter turn clockwise; the
    // other way round it would turn anticlockwise.
    const Transform diagonal = cell & mirroredDiagonally ? Transform{{0, -1}, {-1, 0}, {}} : Transform{};
    return Transform::placing({}, scale) * diagonal;
}

/// Which of `count` strips, each `step` wide, `distance` falls in; the nearest when it falls in none.
int stripAt(float distance, float step, int count) {
    // Clamping comes before the cast, so a far-off distance cannot overflow the int. With 10
    // strips of 32, 100 gives 3, -50 gives 0 and 900 gives 9.
    return static_cast<int>(std::clamp(distance / step, 0.0F, static_cast<float>(count - 1)));
}

}  // namespace

TileLayer::TileLayer(const TileGrid& grid, std::vector<Tileset> tilesets, std::vector<std::uint32_t> cells)
    : layout(grid), tilesets(std::move(tilesets)), cells(std::move(cells)) {
    setContentSize(grid.size());
    // The parameter of the same name has been moved from, hence `this->`.
    for (const Tileset& tileset : this->tilesets) {
        reach = std::max({reach, tileset.tileSize.width + grid.oddRowShift(), tileset.tileSize.height});
    }
}

int TileLayer::tileAt(int column, int row) const {
    return layout.contains(column, row) ? static_cast<int>(cells[row * layout.columns + column] & idBits) : 0;
}

void TileLayer::setTile(int column, int row, int id) {
    // Replaces the whole number, so the old tile's mirroring goes with its id.
    if (layout.contains(column, row)) cells[row * layout.columns + column] = static_cast<std::uint32_t>(id);
}

void TileLayer::draw(DrawList& list, const Transform& toWindow) {
    const Rect seen = toWindow.inverse().bounds(list.visibleRect());
    const auto columnAt = [this](float x) { return stripAt(x, layout.cellSize.width, layout.columns); };
    const auto rowAt = [this](float y) { return layout.rows - 1 - stripAt(y, layout.rowStep(), layout.rows); };
    // A tile extends right and up from its corner, so only the left and bottom limits are widened.
    // Rows are counted from the top: with 10 rows 32 apart, y 70 is strip 2 from the bottom, thus
    // row 7.
    const int firstColumn = columnAt(seen.left() - reach);
    const int lastColumn = columnAt(seen.right());
    const int lastRow = rowAt(seen.bottom() - reach);

    for (int row = rowAt(seen.top()); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) drawTile(list, toWindow, column, row);
    }
}

void TileLayer::drawTile(DrawList& list, const Transform& toWindow, int column, int row) const {
    const int id = tileAt(column, row);
    const auto tileset = std::ranges::find_if(tilesets, [id](const Tileset& candidate) { return candidate.has(id); });
    if (tileset == tilesets.end()) return;

    const Vec2 half = tileset->tileSize.center();
    const Transform toLayer =
        Transform::placing(layout.cornerOf(column, row) + half) * mirroring(cells[row * layout.columns + column]);
    list.add(*tileset->texture, tileset->areaOf(id), {half * -1, tileset->tileSize}, toWindow * toLayer, tint());
}

}  // namespace engine
