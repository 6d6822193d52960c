#include "tests/support/FreeGround.h"

#include <algorithm>
#include <stdexcept>

#include "core/state/PlayerClass.h"
#include "engine/tilemap/TileMap.h"
#include "town/Grid.h"

namespace velkandrum {

int findFreeGround(const PlayerClass& player, const HouseObjectOpen& kind) {
    const auto map = engine::create<engine::TileMap>("map/bgplay0.tmx");
    engine::TileLayer& ground = map->layer("Main");
    for (const auto& cell : player.tiles) {
        for (const Tile tile : footprint(*player.houses.find(cell->id), Tile::ofIndex(cell->tile))) {
            ground.setTile(tile.col, tile.row, 2);
        }
    }
    for (int index = 0; index < Tile::columns * Tile::rows; ++index) {
        const auto isFree = [&](Tile tile) { return ground.tileAt(tile.col, tile.row) == 1; };
        if (std::ranges::all_of(footprint(kind, Tile::ofIndex(index)), isFree)) return index;
    }
    throw std::runtime_error("the town has no room for another building");
}

}  // namespace velkandrum
