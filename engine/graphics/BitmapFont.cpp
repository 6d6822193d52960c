/*
 * Reads a text font file into glyphs and kerning pairs, and places the letters of a text with
 * them. The constructor goes through the file once, each line relying on what earlier lines set.
 * layOut takes one line at a time from the text, asks fittingLength where to break it and places
 * its letters. Both measure through walk, so the width that decides a break is the width that is
 * laid out. FontCache keeps the fonts it has built.
 */
#include "engine/graphics/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/TextureCache.h"
#include "engine/system/Assets.h"

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view file, std::string_view reason) {
    throw Error(fmt::format("Malformed font {}: {}", file, reason));
}

/// One line of a font file: a kind, then `key=value` pairs.
struct FontLine {
    std::string_view file;
    std::string text;

    // Compares the whole first word, so a line of kind "chars" is not taken for a "char".
    bool is(std::string_view kind) const { return text.substr(0, text.find(' ')) == kind; }
    bool has(std::string_view key) const { return text.find(fmt::format(" {}=", key)) != std::string::npos; }

    // The result points into `text` and lasts until the next line is read. A quoted value may hold
    // spaces; an unquoted one ends at the next space or the end of the line.
    std::string_view value(std::string_view key) const {
        const std::string lead = fmt::format(" {}=", key);
        const std::size_t start = text.find(lead);
        if (start == std::string::npos) fail(file, fmt::format("no \"{}\"", key));
        const std::string_view rest = std::string_view(text).substr(start + lead.size());
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    template <class Number = int>
    Number number(std::string_view key) const {
        const std::string_view digits = value(key);
        Number result{};
        if (std::from_chars(digits.data(), digits.data() + digits.size(), result).ec != std::errc{}) {
            fail(file, fmt::format("bad \"{}\"", key));
        }
        return result;
    }

    template <class Number = int>
    Number positive(std::string_view key) const {
        const auto result = number<Number>(key);
        if (result > 0) return result;
        fail(file, fmt::format("\"{}\" is not above 0", key));
    }
};

}  // namespace

BitmapFont::BitmapFont(const Assets& assets, TextureCache& textures, std::string_view file) {
    float density = 1;
    Size pageSize;
    std::istringstream lines(assets.read(file));
    for (FontLine line{file, {}}; std::getline(lines, line.text);) {
        // Turns pixels of the file into canvas units with the density known so far: at density 2,
        // an advance of 30 becomes 15. A density line therefore has to precede the lines it
        // applies to.
        const auto units = [&](std::string_view key) { return static_cast<float>(line.number(key)) / density; };
        if (line.is("info") && line.has("density")) {
            density = line.positive<float>("density");
        } else if (line.is("common")) {
            lineStep = units("lineHeight");
            pageSize = {line.positive("scaleW"), line.positive("scaleH")};
        } else if (line.is("page") && pageSize != Size{}) {
            page = textures.get(Assets::besides(file, line.value("file")), pageSize);
        } else if (line.is("char") && page) {
            // The file measures down from the top of the line, while a Rect starts at its lower
            // edge with y up. A yoffset of 4 and a height of 20 give a bottom of -24 and a top of
            // -4.
            const Rect rect{{units("xoffset"), -units("yoffset") - units("height")}, {units("width"), units("height")}};
            const Rect pixels{{line.number("x"), line.number("y")}, {line.number("width"), line.number("height")}};
            glyphs[line.number("id")] = {{rect, page->area(pixels)}, units("xadvance")};
        } else if (line.is("kerning")) {
            kernings[{line.number("first"), line.number("second")}] = units("amount");
        }
    }
    if (glyphs.empty()) fail(file, "it needs a common line, a page and letters, in that order");
}

template <class Visit>
float BitmapFont::walk(std::u32string_view line, Visit visit) const {
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        auto glyph = glyphs.find(character);
        // A missing space or control character is skipped without moving the pen, and so is any
        // other missing letter when the font has no '?' either.
        if (glyph == glyphs.end() && character > U' ') glyph = glyphs.find(U'?');
        if (glyph == glyphs.end()) continue;

        if (const auto kerning = kernings.find({previous, character}); kerning != kernings.end())
            pen += kerning->second;
        visit(glyph->second, pen);
        pen += glyph->second.advance;
        previous = character;
    }
    return pen;
}

/// Up to the last space that fits; a word that is wider than a line is broken between letters.
std::size_t BitmapFont::fittingLength(std::u32string_view line, float lineWidth) const {
    const auto fits = [&](std::size_t length) {
        return walk(line.substr(0, length), [](const Glyph&, float) {}) <= lineWidth;
    };
    if (lineWidth <= 0 || line.empty() || fits(line.size())) return line.size();

    // Takes one letter even if it is too wide, since a length of 0 would keep layOut from getting
    // on.
    std::size_t length = 1;
    while (length < line.size() && fits(length + 1)) ++length;
    // The search includes the character just after the fitting part: if 2 letters of "ab cd" fit,
    // the space at index 2 is found and "ab" stays whole. A space at index 0 is passed over, as it
    // would give an empty line.
    const std::size_t space = line.rfind(U' ', length);
    return space == std::u32string_view::npos || space == 0 ? length : space;
}

BitmapFont::Layout BitmapFont::layOut(std::string_view text, float lineWidth) const {
    const std::u32string characters = utf8::decode(text);
    Layout layout;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::u32string_view line = rest.substr(0, fittingLength(rest.substr(0, rest.find(U'\n')), lineWidth));
        const float width = walk(line, [&](const Glyph& glyph, float pen) {
            // A space usually has no picture: it moves the pen but needs no letter.
            if (glyph.letter.rect.size.width <= 0) return;
            layout.letters.emplace_back(glyph.letter).rect.origin += {pen, -layout.size.height};
        });
        layout.size = {std::max(layout.size.width, width), layout.size.height + lineStep};

        // Drops the spaces at the break, then at most one '\n'. So "a\n\nb" gives three lines,
        // while a '\n' at the very end adds none.
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', line.size()), rest.size()));
        if (rest.starts_with(U'\n')) rest.remove_prefix(1);
    }
    // Until here the first line's top was at 0 and later lines lay below it. Adding the full
    // height puts the box's lower edge at 0: with two lines of 10, the tops move from 0 and -10 to
    // 20 and 10.
    for (Letter& letter : layout.letters) letter.rect.origin.y += layout.size.height;
    return layout;
}

std::shared_ptr<const BitmapFont> FontCache::get(std::string_view file) {
    if (const auto known = fonts.find(file); known != fonts.end()) return known->second;
    // The font is built before it is stored, so a file that fails leaves no entry behind.
    return fonts.emplace(file, std::make_shared<BitmapFont>(assets, textures, file)).first->second;
}

}  // namespace engine
