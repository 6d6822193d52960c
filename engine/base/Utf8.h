#pragma once

#include <string>
#include <string_view>

/// Text as characters. A byte that is no part of a valid sequence counts as one character, `replacement`.
namespace engine::utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

std::u32string decode(std::string_view text);

/// The longest start of `text` that has at most `maxBytes` bytes and splits no character.
std::string_view cut(std::string_view text, std::size_t maxBytes);

/// An empty text stays empty.
void dropLast(std::string& text);

}  // namespace engine::utf8
