#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

struct SDL_Surface;

namespace engine {

/// A colour with its opacity, not multiplied in.
struct Pixel {
    Color color;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A picture in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {});
    explicit Image(SDL_Surface& surface);

    /// Reads a PNG or JPEG. Throws an `Error` naming `name` when `bytes` are neither.
    static Image decode(std::string_view bytes, std::string_view name);

    /// Counts from the top left.
    Pixel& at(int column, int row) { return pixels[row * width + column]; }
    Pixel at(int column, int row) const { return pixels[row * width + column]; }

    int bytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void bleedEdges();

    /// Throws an `Error` when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};

}  // namespace engine
