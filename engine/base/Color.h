#pragma once

#include <cstdint>

namespace engine {

/// A tint: a picture's channels are multiplied by it, so white changes nothing.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
