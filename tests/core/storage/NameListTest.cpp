/*
 * Checks that splitting a name list drops its last line and skips the empty ones.
 */
#include <gmock/gmock.h>

#include "core/storage/NameList.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NameList, NeverTakesTheLastLine) {
    EXPECT_THAT(parseNameList("X\r\nY\r\nZ\r\n"), ElementsAre("X", "Y"));
    EXPECT_THAT(parseNameList("X\r\nY\r\nZ"), ElementsAre("X", "Y"));
    // A closing line break starts no further line, so Z is the last line above; here the empty
    // fourth line is dropped in its place.
    EXPECT_THAT(parseNameList("X\r\nY\r\nZ\r\n\r\n"), ElementsAre("X", "Y", "Z"));
}

TEST(NameList, PassesOverEmptyLines) {
    EXPECT_THAT(parseNameList("X\r\n\n\r\nY\r\n\n"), ElementsAre("X", "Y"));
    EXPECT_THAT(parseNameList("\n"), IsEmpty());
    EXPECT_THAT(parseNameList(""), IsEmpty());
}

}  // namespace
}  // namespace velkandrum
