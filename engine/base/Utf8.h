#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Takes the first character off `text`, which must not be empty. A malformed one gives U+FFFD.
char32_t takeFirst(std::string_view& text);

/// Removes the last character, however many bytes it has.
void dropLast(std::string& text);

}  // namespace engine::utf8
