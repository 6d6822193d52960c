#pragma once

#include <string>
#include <string_view>

#include <fmt/printf.h>

#include "core/FrameNames.h"

namespace velkandrum::frames {

/// The picture of a store pack or a card value, counted from 1.
inline std::string ofPack(int number) {
    return fmt::sprintf("napthe%d.png", number);
}

}  // namespace velkandrum::frames
