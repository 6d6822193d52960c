/*
 * Splits UTF-8 text into characters, for decoding and for shortening. Everything rests on `first`,
 * which takes at least one byte whatever it finds, so the loops always move on and agree on where
 * characters end.
 */
#include "engine/base/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

struct Character {
    char32_t code = replacement;
    std::size_t bytes = 1;
};

/// Over-long forms, surrogates and numbers beyond Unicode are not.
bool isValid(Character character) {
    // Indexed by length: a two-byte form of a code below 0x80 is over-long.
    constexpr std::array<char32_t, 5> lowestByLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character.code >= 0xD800 && character.code <= 0xDFFF;
    return character.code >= lowestByLength[character.bytes] && character.code <= 0x10FFFF && !isSurrogate;
}

Character first(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a continuation byte, which cannot come first.
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0) return {lead, 1};
    if (bytes == 1 || bytes > 4 || bytes > text.size()) return {};

    // For E2 82 AC the mask is 0x0F and leaves 2; the next bytes make it 0x82, then 0x20AC.
    Character character{lead & (0x7FU >> bytes), bytes};
    for (const unsigned char byte : text.substr(1, bytes - 1)) {
        if (std::countl_one(byte) != 1) return {};
        character.code = character.code << 6 | (byte & 0x3FU);
    }
    return isValid(character) ? character : Character{};
}

char32_t takeFirst(std::string_view& text) {
    const Character character = first(text);
    text.remove_prefix(character.bytes);
    return character.code;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += takeFirst(text);
    return codes;
}

std::string_view cut(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Ends before the text does, since the whole is longer than `maxBytes`.
    for (std::size_t length = 0;;) {
        const std::size_t next = length + first(text.substr(length)).bytes;
        if (next > maxBytes) return text.substr(0, length);
        length = next;
    }
}

void dropLast(std::string& text) {
    // One byte too few for the whole text leaves out just the last character.
    if (!text.empty()) text.resize(cut(text, text.size() - 1).size());
}

}  // namespace engine::utf8
