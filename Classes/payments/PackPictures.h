#pragma once

#include <string>
#include <string_view>

#include <fmt/printf.h>

namespace velkandrum::frames {

/// Marks an offer that pays double.
inline constexpr std::string_view doubleBadge = "mvx2.png";

/// The picture of a store pack or a card value, counted from 1.
inline std::string ofPack(int number) {
    return fmt::sprintf("napthe%d.png", number);
}

}  // namespace velkandrum::frames
