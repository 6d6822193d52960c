/*
 * Checks the text handling behind a card payment: the digest, the splitting of answers, the
 * reading of the charged value, the reference in the request and the masking of secrets. These are
 * plain calls with text in and text out; only the reference needs a scripted random source.
 */
#include <gmock/gmock.h>

#include "Constants/md5.h"
#include "Constants/split.h"
#include "payments/CardCharge.h"
#include "tests/support/Fakes.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Md5, GivesTheDigestsOfTheStandard) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Split, KeepsEmptyPiecesExceptAtTheEnd) {
    EXPECT_THAT(split("a||b|", '|'), ElementsAre("a", "", "b"));
    EXPECT_THAT(split("|", '|'), ElementsAre(""));
    EXPECT_THAT(split("", '|'), IsEmpty());

    std::vector<std::string> pieces{"first"};
    // This form adds to the list it is given and does not clear it first.
    EXPECT_THAT(split("whole", '|', pieces), ElementsAre("first", "whole"));
}

TEST(CardCharge, OnlyAnExactSuccessChargesAndAnOddValueCountsAsTheSmallest) {
    // The first field must be exactly 00, or nothing is charged. After that, a missing amount, an
    // amount such as 30000 or one with a space before it counts as 10,000.
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"00||||||||||500000|more", 500'000},
        {"00", 10'000},
        {"00||||||||||30000", 10'000},
        {"00|||||||||| 50000", 10'000},
        {" 00||||||||||50000", {}},
        {"000", {}},
        {"0", {}},
        {"|00", {}},
        {"", {}},
    };
    for (const auto& [answer, value] : cases) EXPECT_EQ(card::chargedValue(answer), value) << answer;
}

TEST(CardCharge, TheReferenceStaysWithinAThousandOfTheTime) {
    fakes::ScriptedRandom random;
    // 0.9999 adds 999, while a draw of exactly 1 adds 0.
    random.script({0.9999F, 1});
    // The sum is above 4,294,967,295, so it would wrap round in 32 bits.
    EXPECT_THAT(card::requestBody({}, {}, 4'294'967'000, random), HasSubstr("&ref_code=4294967999&"));
    EXPECT_THAT(card::requestBody({}, {}, 5000, random), HasSubstr("&ref_code=5000&"));
}

TEST(CardCharge, ASecretInsideAnotherHidesNeitherFromTheMask) {
    GatewaySettings settings;
    // The password contains the card's 1234. Masking the short one first would break up the long
    // one and leave its ends readable. Upper and lower case count as the same.
    settings.merchantPassword = "pass1234abc";
    EXPECT_EQ(card::masked("07|PASS1234ABC|1234|5678", settings, {"VIETTEL", "1234", ""}), "07|***********|****|5678");
}

TEST(CardCharge, TheSerialIsMaskedAsThePinIs) {
    // The serial is also found in its percent-encoded form, where the space is %20, and gets as
    // many stars as that form has characters.
    EXPECT_EQ(card::masked("00|77889|SER 12|SER%2012|0", {}, {"VIETTEL", "77889", "SER 12"}),
              "00|*****|******|********|0");
}

TEST(CardCharge, CredentialsInTheAddressAreMasked) {
    // What stands before the last @ of the host part is hidden, as are the values of the query,
    // while their names stay. An @ in the path is left alone.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"https://gateway.example/mobile_card.api.post.v2.php", "https://gateway.example/mobile_card.api.post.v2.php"},
        {"https://shop:pw@gateway.example/api", "https://*******@gateway.example/api"},
        {"https://a@b@gateway.example?key=k1&x=#top", "https://***@gateway.example?key=**&x=#top"},
        {"https://gateway.example/api?token=abc", "https://gateway.example/api?token=***"},
        {"https://gateway.example/p@th", "https://gateway.example/p@th"},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(card::maskedUrl(url), shown) << url;
}

}  // namespace
}  // namespace velkandrum
