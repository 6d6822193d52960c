#pragma once

#include <algorithm>
#include <string>

#include <fmt/printf.h>

/// The medals ("huy chuong") that cups earn, in tiers counted from 1.
namespace velkandrum::medal {

inline constexpr int topTier = 16;
inline constexpr int cupsPerTier = 250;

constexpr int tierOf(int cups) {
    return std::clamp(cups / cupsPerTier + 1, 1, topTier);
}

constexpr int cupsFor(int tier) {
    return (tier - 1) * cupsPerTier;
}

constexpr int bonusSeconds(int tier) {
    return 2 * tier;
}

inline std::string frameOf(int tier) {
    return fmt::sprintf("huychuong%d.png", tier);
}

}  // namespace velkandrum::medal
