/*
 * Hashes the text in one OpenSSL call and throws if that call fails.
 */
#include "Constants/md5.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace velkandrum {

std::string md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw engine::Error("The system's OpenSSL offers no MD5");
    }
    // Zero fill keeps the length fixed: byte 0x0a gives "0a", not "a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace velkandrum
