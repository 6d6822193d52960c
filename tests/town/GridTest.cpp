/*
 * Checks the town's grid arithmetic against the real map, then on its own: which tile a point
 * belongs to, and which tiles a building covers.
 */
#include <tuple>

#include "engine/tilemap/TileMap.h"
#include "tests/support/Game.h"
#include "town/Grid.h"

namespace velkandrum {
namespace {

TEST(Grid, IsTheGridOfTheTownsMap) {
    Game game;
    game.enterTown();
    const engine::TileGrid& map = game.find<engine::TileMap>()->layer("Main").grid();
    EXPECT_EQ(std::tuple(map.columns, map.rows, map.cellSize.width, map.rowStep(), map.isStaggered),
              std::tuple(Tile::columns, Tile::rows, Tile::width, Tile::rowHeight, true));
}

TEST(Grid, APointSnapsToATileOfTheGrid) {
    struct Case {
        Vec2 point;
        int index;
        Vec2 foot;
    };
    // Tile 242 is column 2 of row 15, as 15 * 16 + 2. Odd rows are shifted by half a tile, giving
    // x = 2 * 128 + 64 + 64 = 384. Points beyond the map snap to its nearest tile, here 0 and 527.
    for (const Case& each :
         {Case{{300, 550}, 242, {384, 552.5}}, Case{{50, 1150}, 0, {64, 1040}}, Case{{2100, -80}, 527, {1984, 0}},
          Case{{63, 40}, 480, {64, 65}}, Case{{191, 40}, 480, {64, 65}}, Case{{192, 40}, 481, {192, 65}}}) {
        EXPECT_EQ(Tile::snap(each.point).index(), each.index) << each.point;
        EXPECT_EQ(Tile::snap(each.point).foot(), each.foot) << each.point;
    }
}

TEST(Grid, AFootprintFollowsTheStaggerOfItsRow) {
    struct Case {
        int hang;
        int cot;
        std::vector<Tile> tiles;
    };
    // The same size covers different columns by row: from {5, 9} the next tile is {6, 8}, but from
    // {5, 8} it is {5, 7}. Tiles off the map, such as {-1, 7}, are kept.
    const std::vector<Case> cases{
        {1, 2, {{5, 9}, {6, 8}}},
        {1, 2, {{5, 8}, {5, 7}}},
        {2, 1, {{5, 9}, {5, 8}}},
        {2, 2, {{0, 8}, {0, 7}, {-1, 7}, {0, 6}}},
        {3, 2, {{5, 9}, {6, 8}, {5, 8}, {5, 7}, {4, 7}, {5, 6}}},
        {3, 2, {{5, 8}, {5, 7}, {4, 7}, {5, 6}, {4, 6}, {4, 5}}},
    };
    const auto kind = create<HouseObjectOpen>();
    for (const Case& each : cases) {
        kind->hang = each.hang;
        kind->cot = each.cot;
        EXPECT_EQ(footprint(*kind, each.tiles.front()), each.tiles) << each.hang << " by " << each.cot;
    }
}

}  // namespace
}  // namespace velkandrum
