#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkandrum {

/// The asset that lists the rivals' names.
inline constexpr std::string_view nameListAsset = "component/data.txt";

/// One name a line, each line ended by a carriage return and a line feed. The last line is never a name, and neither
/// is an empty one.
std::vector<std::string> parseNameList(std::string_view text);

}  // namespace velkandrum
