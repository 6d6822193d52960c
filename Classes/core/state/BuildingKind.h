#pragma once

#include <array>
#include <utility>

namespace velkandrum {

/// The ids of the building kinds that the rules single out (`HouseObjectOpen::id`, `HouseObject::id`).
struct BuildingKind {
    static constexpr int farmhouse = 1;  ///< Opens the settings.
    static constexpr int ordersBoard = 2;
    static constexpr int petHouse = 3;
    static constexpr int field = 4;
    static constexpr int factory = 5;
    static constexpr int marketStall = 6;  ///< Opens the shop.
    static constexpr int henCoop = 7;
    static constexpr int cowShed = 8;
    static constexpr int sheepPen = 9;
    static constexpr int pigsty = 10;
    static constexpr int apiary = 11;
    static constexpr int tradingPost = 12;  ///< Opens the trade road.
    static constexpr int barn = 13;         ///< Opens the bag.
    static constexpr int hallOfFame = 14;   ///< Opens the ranking.
    static constexpr int trophyHall = 15;   ///< Opens the achievements.
};

/// The good that a pen makes, or the first of the trade road's three.
constexpr int firstGoodOf(int producingKind) {
    return producingKind - BuildingKind::henCoop + 11;
}

/// The values of `HouseObjectOpen::type`. The last four are also the tabs of the building shop.
struct BuildingType {
    static constexpr int lock = -2;
    static constexpr int field = -1;
    static constexpr int fixture = 0;  ///< A building that is there from the start.
    static constexpr int bought = 1;   ///< A building that the player buys.
    static constexpr int plant = 2;
    static constexpr int landmark = 3;
    static constexpr int garden = 4;
};

/// The footprints, `hang` by `cot`, that the map can mark. A kind of any other size takes up no tiles.
inline constexpr std::array<std::pair<int, int>, 5> markableFootprints{{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 2}}};

}  // namespace velkandrum
