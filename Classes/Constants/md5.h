#pragma once

#include <string>
#include <string_view>

namespace velkandrum {

/// The RFC 1321 digest of the text's bytes, as 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

}  // namespace velkandrum
