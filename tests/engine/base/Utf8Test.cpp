/*
 * Checks decoding, cutting to a byte count and dropping the last character, on sound, broken and
 * empty text.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace engine::utf8 {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesEachStrayByte) {
    EXPECT_EQ(decode("aôệ🌾"), U"aôệ🌾");
    EXPECT_EQ(decode("\x80z"), U"\uFFFDz");
    EXPECT_EQ(decode("\xE1z!"), U"\uFFFDz!");
    EXPECT_EQ(decode("z\xE1\xBB"), U"z\uFFFD\uFFFD");
    EXPECT_EQ(decode("\xC0\xAF"), U"\uFFFD\uFFFD") << "over-long";
    EXPECT_EQ(decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
}

TEST(Utf8, NeverCutsACharacterInTwo) {
    EXPECT_EQ(cut("Việt", 0), "");
    // The letter ệ takes three bytes, at offsets 2 to 4, so a limit of 4 falls inside it and
    // leaves it out whole.
    EXPECT_EQ(cut("Việt", 4), "Vi");
    EXPECT_EQ(cut("Việt", 5), "Việ");
    EXPECT_EQ(cut("Việt", 99), "Việt");
}

TEST(Utf8, DropsOneCharacterAtATime) {
    std::string text = "aệ\x80";
    // The stray byte goes as one character, and the last round drops from a text that is already
    // empty.
    for (const char* rest : {"aệ", "a", "", ""}) {
        dropLast(text);
        EXPECT_EQ(text, rest);
    }
}

}  // namespace
}  // namespace engine::utf8
