/*
 * Cuts a text at its separators; the returning overload fills a fresh list through the appending
 * one.
 */
#include "Constants/split.h"

#include <algorithm>

namespace velkandrum {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

std::vector<std::string>& split(std::string_view text, char separator, std::vector<std::string>& pieces) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        // For "a," this makes 2, the text's size, so no empty last piece follows.
        start = end + 1;
    }
    return pieces;
}

}  // namespace velkandrum
