#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkandrum {

/// The pieces of `text` between its separators. Two separators in a row have an empty piece between them, but one at
/// the very end has none after it, and an empty text has no pieces.
std::vector<std::string> split(std::string_view text, char separator);

/// Appends the same pieces to `pieces`, and gives that list.
std::vector<std::string>& split(std::string_view text, char separator, std::vector<std::string>& pieces);

}  // namespace velkandrum
