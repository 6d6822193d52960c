// The hand-written tables agree with each other and make a game that can be played to the end.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "Table.h"
#include "core/Text.h"
#include "core/state/BuildingKind.h"

namespace velkandrum {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// The tests that go level by level run from 1 up to and including this one.
constexpr int lastLevel = 30;

std::string text(Row row, const char* attribute) {
    return row.attribute(attribute).as_string();
}

/// Counts the letters of UTF-8 text.
std::ptrdiff_t letters(const std::string& utf8) {
    // Bytes of the form 10xxxxxx continue a letter, so only the first byte of each letter is
    // counted: "ệ" has the bytes E1 BB 87 and counts as 1.
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; });
}

bool isCrop(Row good) {
    return number(good, "type") == 1;
}

bool isProduct(Row good) {
    return number(good, "type") >= 4;
}

/// The kind of building that makes a good other than a crop.
int makerOf(Row good) {
    // Crops must not be passed in, as they too would fall through to the subtraction below. There
    // a good of type 2 with id 11 would belong to kind 7.
    if (isProduct(good)) return BuildingKind::factory;
    return number(good, "type") == 3 ? BuildingKind::tradingPost : number(good, "id") - 4;
}

/// How many of each good a product takes.
std::map<int, int> recipeOf(Row product) {
    std::map<int, int> inputs;
    for (const std::string slot : {"1", "2", "3"}) {
        // An id of 0, which a missing attribute also gives, marks an unused slot.
        if (const int id = number(product, "ho" + slot); id != 0) inputs[id] = number(product, "hoc" + slot);
    }
    return inputs;
}

class Tables : public testing::Test {
protected:
    /// The goods that a player of that level can be asked for, in table order.
    [[nodiscard]] std::vector<Row> goodsAt(int level) const {
        std::vector<Row> allowed(goods.begin(), goods.end());
        std::erase_if(allowed, [&](Row good) { return number(good, "lvr") > level; });
        return allowed;
    }

    // Relies on the value of each enumerator being the id of its record, which
    // EveryNamedTextStandsAtItsIdInBothLanguages checks.
    [[nodiscard]] Row entry(Text id) const { return texts[static_cast<int>(id)]; }

    Table goods{"hero"};
    Table items{"item"};
    Table kinds{"house"};
    Table texts{"text"};
};

TEST_F(Tables, EveryRecordCarriesWhatTheGameReadsAndSaves) {
    struct Layout {
        std::string table;
        std::size_t records;
        std::string attributes;
    };
    const std::vector<Layout> layouts{
        {"cf", 1, "languge auto sound soundeff isads"},
        {"data", 1,
         "id charid petid lc thecup name lv exp money gold vip quanham shoptime timesummond1 timesummond2 "
         "timebuysilver vuotaiid votanid isnap1 isnap2 isnap3 isnap4 isnap5 isnap6 isnappc1 isnappc2 isnappc3 "
         "isnappc4 isnappc5 isnappc6 countnap isgiftcode timevideo timeinvite timeshare isinvitefirst issharefirst "
         "isbossgift"},
        {"hero", 35, "id name nameen type price lvr timethuhoach star lv exp count ho1 ho2 ho3 hoc1 hoc2 hoc3 gold"},
        {"item", 12, "id type name nameen des desen star vl pricem ism count countshop isshop"},
        {"archi", 8, "id name nameen star isok isget it1 it2 itc1 itc2"},
        {"house", 43, "id type lvr name nameen des desen hang cot pricem ism hoa count countexist"},
        {"quest", 9, "id star type ho1 ho2 ho3 ho4 ho5 hoc1 hoc2 hoc3 hoc4 hoc5 exp gold"},
        {"factory", 5, "id ho time"},
        {"animal", 26, "id type isok time"},
        {"world", 6, "id star1 star2 star3 star4 star5 it1 it2 it3 it4 it5 __x __y"},
    };
    for (const auto& [name, records, attributes] : layouts) {
        SCOPED_TRACE(name);
        const Table table(name);
        EXPECT_EQ(table.size(), records);
        for (const Row row : table) {
            std::istringstream words(attributes);
            // Only the presence of the attribute is tested; an empty value passes.
            for (std::string word; words >> word;) EXPECT_TRUE(row.attribute(word.c_str())) << word;
        }
        // The cf table has no ids to compare.
        if (!attributes.starts_with("id")) continue;

        const std::vector<int> ids = table.column("id");
        // A duplicate id would make the set smaller than the table.
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), records);
        EXPECT_THAT(ids, testing::Each(Ge(1)));  // a dialog's report of 0 means that it has closed
    }
}

TEST_F(Tables, NamesAndDescriptionsFitTheirFieldsAndTheirPlaces) {
    // Bytes and letters are limited separately, because a Vietnamese letter can take up to three
    // bytes: a text with few letters may still overrun its bytes. At least one letter is required
    // in either language.
    const auto expectFit = [](const Table& table, const std::string& attribute, std::size_t bytes, int room) {
        for (const Row row : table) {
            for (const std::string& language : {attribute, attribute + "en"}) {
                const std::string value = text(row, language.c_str());
                EXPECT_LE(value.size(), bytes) << value;
                EXPECT_THAT(letters(value), AllOf(Ge(1), Le(room))) << value;
            }
        }
    };
    expectFit(goods, "name", 29, 20);
    expectFit(items, "name", 44, 20);
    expectFit(items, "des", 199, 140);
    expectFit(kinds, "name", 44, 16);
    expectFit(kinds, "des", 199, 140);
    expectFit(Table("archi"), "name", 44, 34);
}

TEST_F(Tables, EveryNamedTextStandsAtItsIdInBothLanguages) {
    // The ids have to run 0, 1, 2 and so on in file order, without gaps.
    std::vector<int> places(texts.size());
    std::iota(places.begin(), places.end(), 0);
    ASSERT_EQ(texts.column("id"), places);

    std::ifstream header(std::filesystem::path(VELKANDRUM_SOURCE_DIR) / "Classes/core/Text.h");
    std::set<int> named;
    for (std::string line; std::getline(header, line);) {
        std::istringstream words(line);
        std::string name;
        std::string sign;
        int id = 0;
        // Keeps just the lines of the form "Name = 12,". Reading the number stops at the comma,
        // and lines of another shape fail to parse and are skipped.
        if (!(words >> name >> sign >> id) || sign != "=") continue;
        EXPECT_TRUE(named.insert(id).second) << name << " shares its id";
    }
    for (const char* language : {"name", "nameen"}) {
        std::set<int> worded;
        for (const Row row : texts) {
            if (!text(row, language).empty()) worded.insert(number(row, "id"));
        }
        // Equality works both ways: it finds a named text that has no words, and words that no
        // name refers to.
        EXPECT_EQ(worded, named) << language;
    }
}

TEST_F(Tables, TheFirstRenameStaysFreeAfterAChangeOfLanguage) {
    // Both columns must hold the same word, so that a change of language cannot make a character
    // who was never renamed look renamed.
    const std::string name = text(entry(Text::DefaultName), "nameen");
    EXPECT_EQ(text(entry(Text::DefaultName), "name"), name);
    EXPECT_THAT(name.size(), AllOf(Ge(4U), Le(9U)));
}

TEST_F(Tables, RivalNamesAreDistinctValidNamesOnCrlfLines) {
    // Binary mode keeps the carriage returns, and getline cuts only at the line feed, so a CRLF
    // line arrives here with '\r' at its end.
    std::ifstream file(asset("component/data.txt"), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), 120U);
    lines.pop_back();  // the game never uses the last line

    // Starts with the default name, so that no rival may bear it. It gets the same '\r' as the
    // lines, without which it could not match one.
    std::set<std::string> taken{text(entry(Text::DefaultName), "nameen") + '\r'};
    for (const std::string& line : lines) {
        EXPECT_THAT(line, testing::MatchesRegex("[A-Za-z0-9]{4,12}\r"));
        EXPECT_TRUE(taken.insert(line).second) << line;
    }
}

TEST_F(Tables, EveryGoodCanBeMadeByTheLevelAtWhichItIsAskedFor) {
    for (const Row good : goods) {
        if (isCrop(good)) continue;
        SCOPED_TRACE(text(good, "nameen"));
        const int level = number(good, "lvr");
        const Row maker = kinds[makerOf(good)];
        // An unknown kind comes back as a null row whose type reads 0, so a wrong id from makerOf
        // fails here.
        EXPECT_EQ(number(maker, "type"), 1);
        EXPECT_LE(number(maker, "lvr"), level);
        for (const auto& [id, count] : recipeOf(good)) {
            // The lower bound catches an input that is not in the table, since its level then
            // reads 0.
            EXPECT_THAT(number(goods[id], "lvr"), AllOf(Ge(1), Le(level))) << id;
            EXPECT_GE(count, 1);
        }
    }
}

TEST_F(Tables, PensHaveFourSlotsAndTheRoadOpensItsGoodsInTheOrderTheyAreAskedFor) {
    std::vector<int> slots = Table("animal").column("type");
    // std::erase returns how many slots it removed. Of the 26 slots, 5 * 4 belong to goods 11 to
    // 15, which leaves the six of the road for the next check.
    for (int good = 11; good <= 15; ++good) EXPECT_EQ(std::erase(slots, good), 4U) << good;

    ASSERT_THAT(slots, testing::ElementsAre(16, 17, 18, 16, 17, 18));
    EXPECT_LT(number(goods[16], "lvr"), number(goods[17], "lvr"));
    EXPECT_LT(number(goods[17], "lvr"), number(goods[18], "lvr"));
}

TEST_F(Tables, TheGoodsAskedForInBulkAreCrops) {
    for (int level = 1; level <= lastLevel; ++level) {
        const std::vector<Row> asked = goodsAt(level);
        // goodsAt keeps the order of the table, so moving a record there can break this test. The
        // length is asserted first because front() and asked[1] need that many goods.
        ASSERT_GE(asked.size(), level == 1 ? 1U : 2U);
        EXPECT_TRUE(isCrop(asked.front())) << level;
        EXPECT_TRUE(level == 1 || isCrop(asked[1])) << level;
    }
}

TEST_F(Tables, ANewPlayerWaitsHalfAMinuteAtMostForTheFirstHarvest) {
    EXPECT_LE(number(goodsAt(1).front(), "timethuhoach"), 30);
}

TEST_F(Tables, AProductSellsForMoreThanItsInputsAndFee) {
    for (const Row good : goods) {
        // A recipe has to be there for products and for no other good.
        EXPECT_EQ(recipeOf(good).empty(), !isProduct(good)) << text(good, "nameen");
        // A crop has no inputs, so only its own gold is set against its price. A product with a
        // fee of 10 that takes 2 goods at 30 and 1 at 20 costs 10 + 60 + 20 = 90 and must sell for
        // 91 or more.
        int cost = number(good, "gold");
        for (const auto& [id, count] : recipeOf(good)) cost += count * number(goods[id], "price");
        EXPECT_GT(number(good, "price"), cost) << text(good, "nameen");
    }
}

TEST_F(Tables, EveryLevelUnlocksSomething) {
    std::set<int> levels;
    for (const Row good : goods) levels.insert(number(good, "lvr"));
    for (const Row kind : kinds) {
        // Kinds whose type is below 1 do not count as something unlocked.
        if (number(kind, "type") >= 1) levels.insert(number(kind, "lvr"));
    }
    for (int level = 1; level <= lastLevel; ++level) EXPECT_TRUE(levels.contains(level)) << level;
}

TEST_F(Tables, BuyingAnItemToSellWhatIsInsideDoesNotPay) {
    constexpr int lowestShopPrice = 2000;
    for (const Row item : items) {
        for (int level = 1; level <= lastLevel; ++level) {
            std::vector<Row> inside = goodsAt(level);
            // An item of type 2 holds products, and an item of another type holds the rest of the
            // goods.
            std::erase_if(inside, [&](Row good) { return isProduct(good) != (number(item, "type") == 2); });
            // Nothing of that sort is unlocked yet at this level, and the mean below would divide
            // by zero.
            if (inside.empty()) continue;

            int prices = 0;
            for (const Row good : inside) prices += number(good, "price");
            // Multiplying before dividing keeps the fraction of the mean price: prices that sum to
            // 50 over 3 goods with a vl of 10 give 500 / 3 = 166, not 16 * 10 = 160. Rounding down
            // cannot hide a mean of 2000 or more.
            const auto meanWorth = prices * number(item, "vl") / static_cast<int>(inside.size());
            EXPECT_LT(meanWorth, lowestShopPrice) << text(item, "nameen") << " at level " << level;
        }
    }
}

TEST_F(Tables, AnItemSaysHowMuchItHolds) {
    for (const Row item : items) {
        for (const char* language : {"des", "desen"}) {
            // The spaces make the number a whole word: 5 is not found in 15 or 50.
            EXPECT_THAT(text(item, language), testing::HasSubstr(' ' + text(item, "vl") + ' '));
        }
    }
}

TEST_F(Tables, RewardsAreItemsOfTheCatalogue) {
    const std::vector<int> itemIds = items.column("id");
    const Table achievements("archi");
    const Table worlds("world");
    // The ids have gaps, so the number of records alone would not show a wrong one.
    EXPECT_THAT(achievements.column("id"), testing::UnorderedElementsAre(1, 3, 4, 6, 8, 10, 11, 12));
    for (const char* reward : {"it1", "it2"}) {
        EXPECT_THAT(achievements.column(reward), testing::Each(testing::AnyOfArray(itemIds)));
    }
    for (const char* reward : {"it1", "it2", "it3", "it4", "it5"}) {
        EXPECT_THAT(worlds.column(reward), testing::Each(testing::AnyOfArray(itemIds)));
    }
}

TEST_F(Tables, FootprintsAreOnesThatTheMapCanMark) {
    for (const Row kind : kinds) {
        // The order within the pair counts: 2 by 1 does not stand for 1 by 2.
        EXPECT_THAT(markableFootprints, testing::Contains(std::pair(number(kind, "hang"), number(kind, "cot"))))
            << text(kind, "nameen");
    }
}

TEST_F(Tables, ClearingALockCostsNoCups) {
    // Every start recounts the cups, 10 * (lvr + 1) for each cell that still stands.
    for (const Row kind : kinds) {
        // Reads as: a kind of type -2 must have an lvr of -1, which makes its share 10 * (-1 + 1)
        // = 0.
        EXPECT_TRUE(number(kind, "type") != -2 || number(kind, "lvr") == -1) << text(kind, "nameen");
    }
}

}  // namespace
}  // namespace velkandrum
