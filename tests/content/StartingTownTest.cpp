// The map file and the cells that a new player starts with fit each other and the town's rules.

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "Table.h"
#include "core/state/BuildingKind.h"

namespace velkandrum {
namespace {

constexpr int freeId = 1;
// Tiles are numbered from 0, so this value is never among the free tiles, and a footprint that
// leaves the grid counts as blocked.
constexpr int offGrid = -1;

class StartingTown : public testing::Test {
protected:
    // Tiles are numbered in the order of the layer's comma-separated ids. Line breaks in the data
    // do no harm, as std::stoi skips white space before a number.
    StartingTown() {
        pugi::xml_document map;
        EXPECT_TRUE(map.load_file(asset("map/bgplay0.tmx").c_str()));
        columns = number(map.child("map"), "width");
        std::istringstream ids(map.child("map").find_child_by_attribute("layer", "name", "Main").child_value("data"));
        int tile = 0;
        for (std::string id; std::getline(ids, id, ','); ++tile) {
            if (std::stoi(id) == freeId) freeTiles.insert(tile);
        }
        tiles = tile;
    }

    /// The tile that lies so many steps up-left and up-right of `base`, or `offGrid`.
    [[nodiscard]] int stepFrom(int base, int upLeft, int upRight) const {
        // Odd rows lie half a column to the right, so places across are counted in half columns,
        // which each step changes by one. With 10 columns, tile 25 is in row 2 at half column 10;
        // one step up-left gives row 1 and half column 9, tile 14, and one step up-right gives
        // half column 11, tile 15.
        const int baseRow = base / columns;
        const int row = baseRow - upLeft - upRight;
        const int halfColumns = 2 * (base % columns) + baseRow % 2 - upLeft + upRight;
        if (row < 0 || halfColumns < 0 || halfColumns >= 2 * columns) return offGrid;
        return row * columns + halfColumns / 2;
    }

    [[nodiscard]] std::vector<Row> cellsOfType(int type) const {
        std::vector<Row> found;
        std::ranges::copy_if(cells, std::back_inserter(found),
                             [&](Row cell) { return number(kinds[number(cell, "id")], "type") == type; });
        return found;
    }

    /// Takes the footprint's tiles if all of them are free.
    bool occupy(Row kind, int base) {
        std::vector<int> footprint;
        for (int i = 0; i < number(kind, "hang"); ++i) {
            for (int j = 0; j < number(kind, "cot"); ++j) footprint.push_back(stepFrom(base, i, j));
        }
        // All tiles are checked before one is taken, so a refusal leaves the set as it was and
        // occupyAnywhere can try the next tile.
        if (!std::ranges::all_of(footprint, [&](int tile) { return freeTiles.contains(tile); })) return false;
        for (const int tile : footprint) freeTiles.erase(tile);
        // A null row gives an empty footprint, which passes the check above, so an unknown kind
        // has to be refused here.
        return !footprint.empty();
    }

    void occupyStartingCells() {
        for (const Row cell : cells) {
            EXPECT_TRUE(occupy(kinds[number(cell, "id")], number(cell, "tile"))) << "tile " << number(cell, "tile");
        }
    }

    // The tiles found stay taken, so kinds placed one after another must all fit side by side.
    bool occupyAnywhere(Row kind) {
        for (int tile = 0; tile < tiles; ++tile) {
            if (occupy(kind, tile)) return true;
        }
        return false;
    }

    Table cells{"tile"};
    Table kinds{"house"};
    int columns = 0;
    int tiles = 0;
    std::set<int> freeTiles;
};

TEST_F(StartingTown, HasEachBuildingThatCannotBeBoughtOnce) {
    for (const Row kind : kinds) {
        if (number(kind, "type") != BuildingType::fixture) continue;
        EXPECT_EQ(std::ranges::count(cells.column("id"), number(kind, "id")), 1) << "kind " << number(kind, "id");
    }
}

TEST_F(StartingTown, HasTheNumberOfLocksThatTheirPricesCountFrom) {
    EXPECT_EQ(cellsOfType(BuildingType::lock).size(), 89U);
}

TEST_F(StartingTown, OnlyTheFieldsAfterTheSeventhAreClosed) {
    int fields = 0;
    for (const Row cell : cells) {
        // Only fields raise the count, because of the short circuit, so the eighth field in file
        // order is the first that must be closed.
        const bool closed = number(cell, "id") == BuildingKind::field && ++fields > 7;
        EXPECT_EQ(number(cell, "isenable"), closed ? 0 : 1) << "tile " << number(cell, "tile");
    }
    EXPECT_GE(fields, 16);
}

TEST_F(StartingTown, FieldsAndLocksShareOneRowParitySoThatNoneStealsAnothersTaps) {
    std::set<int> parities;
    for (const int type : {BuildingType::field, BuildingType::lock}) {
        for (const Row cell : cellsOfType(type)) parities.insert(number(cell, "tile") / columns % 2);
    }
    // Exactly one parity also means that there is at least one such cell.
    EXPECT_EQ(parities.size(), 1U);
}

TEST_F(StartingTown, CellsStandApartOnFreeTilesAndLeaveRoomForEveryBuildingOnSale) {
    // The starting cells go first, so that the buildings on sale get just the tiles left over.
    occupyStartingCells();
    for (const Row kind : kinds) {
        if (number(kind, "type") != BuildingType::bought) continue;
        EXPECT_TRUE(occupyAnywhere(kind)) << "kind " << number(kind, "id");
    }
}

}  // namespace
}  // namespace velkandrum
