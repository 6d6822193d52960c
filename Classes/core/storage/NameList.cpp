/*
 * Splits the text at line feeds and cuts each piece's last character.
 */
#include "core/storage/NameList.h"

#include <sstream>

#include "engine/base/Utf8.h"

namespace velkandrum {

std::vector<std::string> parseNameList(std::string_view text) {
    std::vector<std::string> names;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        engine::utf8::dropLast(line);
        names.push_back(line);
    }
    // A final line feed starts no further piece, so "A\r\nB\r\n" yields only A.
    if (!names.empty()) names.pop_back();
    std::erase(names, "");
    return names;
}

}  // namespace velkandrum
