#pragma once

#include <array>

/// What the store sells, by the pack numbers that pass to and from the Java side.
namespace velkandrum::store {

/// The price figures of packs 1 to 6, which bring `money`.
inline constexpr std::array priceFigures{1, 2, 5, 10, 20, 50};
inline constexpr int moneyPerFigure = 100;

/// The pack that switches advertisements off.
inline constexpr int removeAdsPack = 7;

constexpr bool isMoneyPack(int pack) {
    return pack >= 1 && pack <= static_cast<int>(priceFigures.size());
}

}  // namespace velkandrum::store
