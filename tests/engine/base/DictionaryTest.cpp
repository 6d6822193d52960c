/*
 * Checks the walking order, replacement and lookups of Dictionary, which maps integer keys to
 * shared values.
 */
#include <gmock/gmock.h>

#include "engine/base/Dictionary.h"

namespace engine {
namespace {

TEST(Dictionary, WalksInOrderOfFirstInsertionAndReplacesInPlace) {
    Dictionary<char> letters;
    letters.insert(9, std::make_shared<char>('a'));
    letters.insert(2, std::make_shared<char>('b'));
    // Key 9 keeps its first place and takes the new value, so the walk gives c and then b, not b
    // and then c.
    letters.insert(9, std::make_shared<char>('c'));

    EXPECT_THAT(letters, testing::ElementsAre(testing::Pointee('c'), testing::Pointee('b')));
    EXPECT_EQ(*letters.find(2), 'b');
    EXPECT_EQ(letters.find(3), nullptr);
}

TEST(Dictionary, AtThrowsForAMissingKeyAndShareGivesNull) {
    Dictionary<char> letters;
    letters.insert(9, std::make_shared<char>('a'));

    EXPECT_EQ(&letters.at(9), letters.find(9));
    EXPECT_EQ(letters.share(9).get(), letters.find(9));
    EXPECT_THROW(letters.at(3), std::out_of_range);
    EXPECT_EQ(letters.share(3), nullptr);
}

}  // namespace
}  // namespace engine
