/*
 * Opens a font from bytes held in memory and renders text through SDL_ttf into an `Image`. The
 * face keeps the library, the bytes and the open font together, so that they end in the right
 * order.
 */
#include "engine/graphics/OutlineFont.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Handle.h"
#include "engine/system/Assets.h"

namespace engine {

struct OutlineFont::Face {
    Face() { TTF_Init(); }
    ~Face() {
        // Members are destroyed only after this body, which would close the font after the library
        // has shut down.
        font.reset();
        TTF_Quit();
    }

    /// The font reads from these for as long as it is open.
    std::string bytes;
    Handle<TTF_Font, TTF_CloseFont> font;
};

OutlineFont::OutlineFont(const Assets& assets, std::string_view name) : face(std::make_unique<Face>()) {
    constexpr int anySize = 16;
    const std::string file = fmt::format("fonts/{}.ttf", name);
    face->bytes = assets.read(file);
    SDL_RWops* const stream = SDL_RWFromConstMem(face->bytes.data(), static_cast<int>(face->bytes.size()));
    face->font.reset(TTF_OpenFontRW(stream, SDL_TRUE, anySize));
    if (!face->font) throw Error(fmt::format("Malformed font {}: {}", file, TTF_GetError()));
}

OutlineFont::~OutlineFont() = default;

Image OutlineFont::render(const std::string& text, int pixelSize) {
    constexpr SDL_Color white{255, 255, 255, 255};
    // Replaces the size the font was opened with.
    TTF_SetFontSize(face->font.get(), pixelSize);
    const Handle<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderUTF8_Blended(face->font.get(), text.c_str(), white));
    return surface ? Image(*surface) : Image();
}

}  // namespace engine
