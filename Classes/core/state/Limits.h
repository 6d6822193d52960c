#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velkandrum {

// The ceilings of the game's numbers. They lie far beyond play; the save reader holds every stored number to them.

/// Of `money`, `gold`, `countnap`, cups and a building's price. Two of them add up within an `int`.
inline constexpr int maxBalance = 999'999'999;

/// Of a stock of goods or items, and of an amount asked for or given.
inline constexpr int maxStock = 99'999;

/// Of a good's sale price. A whole stock at this price fits an `int`.
inline constexpr int maxSalePrice = 20'000;

inline constexpr int maxLevel = 800;

/// More than the last level needs; a hundred times it fits an `int`.
inline constexpr int maxExp = 20'000'000;

inline constexpr std::size_t maxPlayerNameBytes = 39;
inline constexpr std::size_t maxRivalNameBytes = 44;

/// A player's or rival's name of fewer bytes counts as missing.
inline constexpr std::size_t minNameBytes = 4;

/// Adds `amount`, which may be negative, and keeps `value` between 0 and `ceiling`.
constexpr void addCapped(int& value, std::int64_t amount, int ceiling) {
    value = static_cast<int>(std::clamp<std::int64_t>(value + amount, 0, ceiling));
}

/// Adds to a `count`, or with a negative amount takes from it, never below 0.
constexpr void addStock(int& count, std::int64_t amount) {
    addCapped(count, amount, maxStock);
}

}  // namespace velkandrum
