/*
 * Turns a prepaid card into a gateway request, reads the gateway's answer and credits the player.
 * `requestBody` builds the text to send; `chargedValue` then decides whether the answer means
 * success, with `refusalMessage` for the other case and `credit` for a charged value. Answers are
 * fields parted by bars, found by position. `masked` and `maskedUrl` prepare texts for the log.
 */
#include "payments/CardCharge.h"

#include <algorithm>
#include <cctype>

#include <fmt/printf.h>

#include "Constants/md5.h"
#include "Constants/split.h"
#include "core/state/PlayerClass.h"
#include "engine/system/Random.h"

namespace velkandrum::card {
namespace {

constexpr std::size_t referenceSpread = 1000;

// The fields of an answer, counted from 1.
constexpr std::size_t resultField = 1;
constexpr std::size_t valueField = 11;

constexpr std::string_view success = "00";

struct Refusal {
    std::string_view result;
    std::string_view message;
};

constexpr std::array<Refusal, 4> refusals{{
    {"07", "(!)Mã thẻ cào không hợp lệ. Hoặc đã qua sử dụng"},
    {"11", "(!)Mã thẻ sai định dạng"},
    {"12", "(!)Sai số seri của thẻ"},
    {"13", "(!)Thẻ chưa được kích hoạt. Hoặc không tồn tại"},
}};

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The cast above keeps `isalnum` from getting a negative value, and the limit makes every
        // non-ASCII byte an escape whatever the locale. "A-1" becomes "A%2D1".
        const bool isPlain = byte < 0x80 && std::isalnum(byte) != 0;
        encoded += isPlain ? std::string{character} : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return lower;
}

// Shared by `requestBody` and `masked`, so the digest looked for in an answer is the one that was
// sent.
std::string passwordDigest(const GatewaySettings& settings) {
    return md5(settings.merchantId + "|" + settings.merchantPassword);
}

/// Empty when the answer has no such field.
std::string field(std::string_view answer, std::size_t number) {
    const std::vector<std::string> fields = split(answer, '|');
    // `number` has to be at least 1, as field 1 is at index 0.
    return number <= fields.size() ? fields[number - 1] : "";
}

}  // namespace

std::string requestBody(const GatewaySettings& settings, const Details& details, engine::UnixTime now,
                        engine::Random& random) {
    // The clock plus a draw below 1000: at 5000 the reference lies between 5000 and 5999.
    const std::uint64_t reference = std::uint64_t{now} + random.index(referenceSpread);
    // The space before the PIN is part of the format.
    return fmt::sprintf(
        "func=CardCharge&version=2.0&merchant_id=%s&merchant_account=%s&merchant_password=%s"
        "&pin_card= %s&card_serial=%s&type_card=%s&ref_code=%d&client_fullname=%s&client_email=%s&client_mobile=%s",
        settings.merchantId, settings.merchantAccount, passwordDigest(settings), percentEncoded(details.pin),
        percentEncoded(details.serial), details.network, reference, settings.clientFullName, settings.clientEmail,
        settings.clientMobile);
}

std::string masked(std::string_view answer, const GatewaySettings& settings, const Details& details) {
    // Searched in lower case, so a digest or an escape is found in either case. This copy keeps
    // its letters while `shown` gets the stars, so secrets that overlap are all found. Both stay
    // equally long, which lets one position serve for both.
    const std::string searched = lowerCase(answer);
    std::string shown(answer);
    for (const std::string& secret :
         {details.pin, percentEncoded(details.pin), details.serial, percentEncoded(details.serial),
          settings.merchantPassword, passwordDigest(settings)}) {
        // `find` would match an empty text at every position.
        if (secret.empty()) continue;
        const std::string wanted = lowerCase(secret);
        // Going on by one character also catches overlapping matches: "11" is found twice in
        // "111", and all three characters are starred.
        for (auto at = searched.find(wanted); at != std::string::npos; at = searched.find(wanted, at + 1)) {
            shown.replace(at, wanted.size(), wanted.size(), '*');
        }
    }
    return shown;
}

std::string maskedUrl(std::string_view url) {
    std::string shown(url);
    const auto hide = [&](std::size_t from, std::size_t to) {
        std::fill(shown.begin() + static_cast<std::ptrdiff_t>(from), shown.begin() + static_cast<std::ptrdiff_t>(to),
                  '*');
    };
    const std::size_t scheme = shown.find("://");
    const std::size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
    // Without any of these characters `find_first_of` gives `npos`, the largest value, and `min`
    // turns that into the end of the text.
    const std::size_t path = std::min(shown.find_first_of("/?#", authority), shown.size());
    // The last "@" before the path ends the login, so a password with an "@" in it is covered
    // whole.
    if (const std::size_t at = shown.rfind('@', path); at != std::string::npos && at >= authority) hide(authority, at);

    const std::size_t fragment = std::min(shown.find('#', path), shown.size());
    // "?k=51&m=7" becomes "?k=**&m=*". A further "=" inside a value is starred with it and starts
    // no round of its own; `npos` ends the loop.
    for (std::size_t equals = shown.find('=', path); equals < fragment; equals = shown.find('=', equals + 1)) {
        hide(equals + 1, std::min(shown.find('&', equals), fragment));
    }
    return shown;
}

std::optional<int> chargedValue(std::string_view answer) {
    if (field(answer, resultField) != success) return std::nullopt;

    const std::string stated = field(answer, valueField);
    const auto* value = std::ranges::find(values, stated, [](int each) { return std::to_string(each); });
    // A charged card whose stated value is not in the list counts as the smallest. "20000" gives
    // 20,000, but "20,000" does not match and gives 10,000.
    return value == values.end() ? values.front() : *value;
}

std::string_view refusalMessage(std::string_view answer) {
    if (answer.empty()) return "(!)Kiểm tra lại kết nối internet của bạn";

    const auto* refusal = std::ranges::find(refusals, field(answer, resultField), &Refusal::result);
    return refusal == refusals.end() ? "(!)Nạp thẻ không thành công" : refusal->message;
}

std::string credit(PlayerClass& player, int value) {
    CharObject& character = *player.character;
    // A card of 20,000 gives 200.
    const int amount = value / valuePerMoney;
    const auto* known = std::ranges::find(values, value);
    bool neverDoubled = false;
    // `isnap` runs parallel to `values`, so 20,000 uses entry 1. A value outside the list has no
    // entry and goes in with a plain false.
    const int gain =
        character.topUp(amount, known == values.end() ? neverDoubled : character.isnap[known - values.begin()]);
    player.isads = false;
    // A gain above the amount is how the doubling shows: 200 with a gain of 400 reads "200 x2".
    return fmt::sprintf("Nạp thẻ %dVND thành công.Nhận %d%s vàng", value, amount, gain > amount ? " x2" : "");
}

}  // namespace velkandrum::card
