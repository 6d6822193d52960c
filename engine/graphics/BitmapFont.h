#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Forward.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A font of ready-drawn letters, read from a `.fnt` file. Sizes are in canvas units.
class BitmapFont {
public:
    struct Letter {
        Rect rect;
        TextureArea area;
    };

    /// A text's letters, placed from the lower-left corner of its box.
    struct Layout {
        std::vector<Letter> letters;
        Size size;
    };

    /// Throws an `Error` naming the file when it is missing or malformed.
    BitmapFont(const Assets& assets, TextureCache& textures, std::string_view file);

    /// Breaks lines at '\n' and, when `lineWidth` is above 0, between words. A letter the font lacks becomes '?'.
    Layout layOut(std::string_view text, float lineWidth = 0) const;

    bool has(char32_t character) const { return glyphs.contains(character); }
    float lineHeight() const { return lineStep; }
    Texture& texture() const { return *page; }

private:
    struct Glyph {
        /// Placed from the pen at the top of the line.
        Letter letter;
        float advance = 0;
    };

    /// Calls `visit(glyph, penX)` for each letter and returns the line's width.
    template <class Visit>
    float walk(std::u32string_view line, Visit visit) const;
    std::size_t fittingLength(std::u32string_view line, float lineWidth) const;

    std::shared_ptr<Texture> page;
    float lineStep = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

/// Each font read once and kept.
class FontCache {
public:
    FontCache(const Assets& assets, TextureCache& textures) : assets(assets), textures(textures) {}

    /// Throws an `Error` naming a missing or malformed file.
    std::shared_ptr<const BitmapFont> get(std::string_view file);

private:
    const Assets& assets;
    TextureCache& textures;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts;
};

}  // namespace engine
