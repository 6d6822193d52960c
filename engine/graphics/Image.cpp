/*
 * Converts pictures between files, SDL surfaces and a plain RGBA pixel array. Decoding goes
 * through an SDL surface whose pixels are blitted into the array, and saving wraps the array in a
 * surface without copying it. Edge bleeding works in place on the finished array.
 */
#include "engine/graphics/Image.h"

#include <algorithm>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Handle.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

static_assert(sizeof(Pixel) == 4, "pixels are handed to SDL as RGBA32");

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Image::Image(SDL_Surface& surface) : Image(surface.w, surface.h) {
    // Straight into our own pixels: a page is tens of megabytes.
    const Surface target(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 0, bytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    // A plain copy: blending would mix half-clear pixels with the fill and lose their alpha.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    // The blit skips pixels of the key colour, so they keep what was there before it; the default
    // fill is opaque and would show.
    if (SDL_HasColorKey(&surface)) std::ranges::fill(pixels, Pixel{.color = {}, .alpha = 0});
    if (!target || SDL_BlitSurface(&surface, nullptr, target.get(), nullptr) != 0) {
        throw Error(fmt::format("Cannot convert a picture: {}", SDL_GetError()));
    }
}

Image Image::decode(std::string_view bytes, std::string_view name) {
    // Left to the first load, this would race between the decoding threads.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface) throw Error(fmt::format("Cannot read the picture {}: {}", name, IMG_GetError()));
    return Image(*surface);
}

// Only the colour changes. A pixel that was lent one stays clear, so it never lends in turn and
// the colour spreads by one pixel. Where several visible pixels touch a clear one, the last in
// reading order wins.
void Image::bleedEdges() {
    const auto lend = [](const Pixel& from, Pixel& to) {
        if (to.alpha == 0) to.color = from.color;
    };
    for (int row = 0; row < height; ++row) {
        Pixel* const line = &at(0, row);
        // On the first row this is the row itself, which keeps the pointer inside the array.
        Pixel* const above = row > 0 ? line - width : line;
        Pixel* const below = row + 1 < height ? line + width : line;
        for (int column = 0; column < width; ++column) {
            if (line[column].alpha == 0) continue;
            const int last = column + 1 < width ? column + 1 : column;
            for (int near = column > 0 ? column - 1 : 0; near <= last; ++near) {
                lend(line[column], above[near]);
                lend(line[column], line[near]);
                lend(line[column], below[near]);
            }
        }
    }
}

void Image::savePng(const std::filesystem::path& file) const {
    // SDL only reads the pixels, but has no surface for constant ones.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             bytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error(fmt::format("Cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace engine
