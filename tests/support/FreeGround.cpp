/*
 * Finds a place for one more building in a town that may already have some. It marks the ground
 * under the standing buildings as taken in the "Main" layer and keeps the rectangle of each one's
 * picture. Then it walks the tiles outwards from the first view and takes the first whose whole
 * footprint is free and whose picture shares no tap with another.
 */
#include "tests/support/FreeGround.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/state/PlayerClass.h"
#include "core/widgets/Pictures.h"
#include "engine/tilemap/TileMap.h"
#include "town/Grid.h"

namespace velkandrum {
namespace {

constexpr int freeGround = 1;
constexpr int takenGround = 2;

/// The point of the map that is in the middle of the screen when the town opens.
constexpr Vec2 firstView{1006, 840};

/// Where a building answers taps.
Rect pictureBox(const HouseObjectOpen& kind, Tile base) {
    const auto picture = create<Sprite>(frames::ofBuilding(kind.id));
    picture->setAnchor(anchorOf(kind));
    picture->setPosition(base.foot());
    return picture->boundingBox();
}

/// The fixture taps a picture in its middle.
bool shareATap(Rect one, Rect other) {
    return one.contains(other.center()) || other.contains(one.center());
}

std::vector<int> tilesNearestFirst() {
    std::vector<int> indices(std::size_t{Tile::columns} * Tile::rows);
    std::iota(indices.begin(), indices.end(), 0);
    // Stable, so tiles at equal distance keep their index order and the same town gives the same
    // answer in each run.
    std::ranges::stable_sort(indices, {}, [](int index) { return (Tile::ofIndex(index).foot() - firstView).length(); });
    return indices;
}

}  // namespace

int findFreeGround(const PlayerClass& player, const HouseObjectOpen& kind) {
    const auto map = create<engine::TileMap>("map/bgplay0.tmx");
    engine::TileLayer& ground = map->layer("Main");
    std::vector<Rect> pictures;
    for (const auto& cell : player.tiles) {
        const HouseObjectOpen& standing = *player.houses.find(cell->id);
        const Tile base = Tile::ofIndex(cell->tile);
        for (const Tile tile : footprint(standing, base)) ground.setTile(tile.col, tile.row, takenGround);
        pictures.push_back(pictureBox(standing, base));
    }

    // The grid is asked first, since a footprint based near the edge can reach past it.
    const auto isFree = [&](Tile tile) { return tile.isOnGrid() && ground.tileAt(tile.col, tile.row) == freeGround; };
    for (const int index : tilesNearestFirst()) {
        const Tile base = Tile::ofIndex(index);
        // Ground goes first, so a sprite is made just for bases whose footprint is free.
        if (!std::ranges::all_of(footprint(kind, base), isFree)) continue;
        if (std::ranges::none_of(pictures, std::bind_front(shareATap, pictureBox(kind, base)))) return index;
    }
    throw std::runtime_error("the town has no room for another building");
}

}  // namespace velkandrum
