/*
 * Runs `generateOrder` on a few goods with its random draws scripted, so that one known order
 * comes out and can be checked field by field. The fixture holds the goods, the row and the random
 * source; `generate` queues the draws, calls the generator and compares how many it took. Some
 * tests put an old order into the row first, to show that the generator clears it.
 */
#include "production/Orders.h"
#include "tests/support/Game.h"

namespace velkandrum {
namespace {

using testing::Each;
using testing::ElementsAre;

class OrderGenerator : public testing::Test {
protected:
    void addGood(int id, int type, int level) {
        HeroObjectOpen& good = goods.insert(id, create<HeroObjectOpen>());
        good.id = id;
        good.type = type;
        good.lvr = level;
    }

    /// Generates from exactly these draws.
    bool generate(int level, std::initializer_list<std::vector<float>> draws) {
        std::size_t count = 0;
        for (const auto& group : draws) {
            random.script(group);
            count += group.size();
        }
        // Counted afresh for this call. A draw beyond the script would silently come from the
        // fixed stream, and one left over would shift the next call, so the count has to match
        // exactly.
        random.draws = 0;
        const bool isMade = generateOrder(order, goods, level, random);
        EXPECT_EQ(random.draws, count);
        return isMade;
    }

    engine::Dictionary<HeroObjectOpen> goods;
    QuestObjectOpen order;
    fakes::ScriptedRandom random;
};

TEST_F(OrderGenerator, AtLevelOneAsksForTheFirstGoodAloneAndLeavesNothingOfTheOldOrder) {
    addGood(9, 1, 2);
    addGood(7, 1, 1);
    addGood(8, 1, 1);
    order.ho = order.hoc = {1, 2, 3, 4, 5};

    EXPECT_TRUE(generate(1, {{0.1F}, std::vector<float>(15, 0.5F), {0, 0}, {1, 1}}));
    EXPECT_EQ(order.type, 3);
    EXPECT_EQ(order.star, 1);
    EXPECT_THAT(order.ho, ElementsAre(7, 0, 0, 0, 0));
    EXPECT_THAT(order.hoc, ElementsAre(10, 0, 0, 0, 0));
    EXPECT_EQ(order.exp, 20);
    EXPECT_EQ(order.gold, 120);
}

TEST_F(OrderGenerator, SumsThePicksOfEachGoodAndAsksForFewerFactoryProducts) {
    addGood(1, 3, 1);
    // One above the level 8 asked for below, so it must not turn up.
    addGood(2, 1, 9);
    addGood(3, 4, 8);
    addGood(4, 1, 1);

    generate(8, {{0.7F, 0.4F},
                 {0.3F, 0.29F},
                 {0.5F, 0.75F, 0.5F},  // good 3: 0.75 + 1 + 1
                 {1, 0.75F, 0.25F},    // good 1: 1.5 + 1 + 1
                 {0.9F, 1, 1},         // good 3: 2 + 1 + 1 + 2
                 {0.4F, 0.25F, 1},     // good 1: 3 + 1 + 0.5 + 4
                 {0, 0, 0},            // good 1: 8 + 1
                 {0.5F, 0.25F, 0.25F, 0}});
    EXPECT_EQ(order.type, 2);
    // Good 3 was drawn first and so holds the first slot, though good 1 has the lower id.
    EXPECT_THAT(order.ho, ElementsAre(3, 1, 0, 0, 0));
    EXPECT_THAT(order.hoc, ElementsAre(6, 9, 0, 0, 0));
    EXPECT_EQ(order.exp, 57);
    EXPECT_EQ(order.gold, 32);
}

TEST_F(OrderGenerator, KeepsTheFirstFiveGoodsPicked) {
    for (int id = 1; id <= 8; ++id) addGood(id, 1, 1);
    std::vector<float> picks;
    // Eighths are exact in binary, so 7 / 8 of eight goods is index 7, good 8. The ninth pick
    // names it again and raises its amount to 2; goods 3, 2 and 1 come after the five slots are
    // taken and are dropped.
    for (const int index : {7, 6, 5, 4, 3, 2, 1, 0, 7, 0})
        picks.insert(picks.end(), {static_cast<float>(index) / 8, 0, 0});

    generate(10, {{0.4F, 0.4F}, std::vector<float>(8, 0.16F), picks, {0, 0.5F, 0, 0}});
    EXPECT_EQ(order.star, 2);
    EXPECT_THAT(order.ho, ElementsAre(8, 7, 6, 5, 4));
    EXPECT_THAT(order.hoc, ElementsAre(2, 1, 1, 1, 1));
    EXPECT_EQ(order.exp, 90);
}

TEST_F(OrderGenerator, TheLevelSetsTheTopStarWhichBothEndsOfTheDrawGive) {
    addGood(1, 1, 1);
    for (const auto& [level, topStar] : std::map<int, int>{{4, 1}, {5, 3}, {9, 3}, {10, 5}}) {
        for (const float draw : {0.0F, 1.0F}) {
            // Two draws are scripted and the later ones come from the fixed stream, so just the
            // type and the star are checked.
            random.script({draw, draw});
            generateOrder(order, goods, level, random);
            EXPECT_EQ(order.type, 3);
            EXPECT_EQ(order.star, topStar) << "level " << level;
        }
    }
}

TEST_F(OrderGenerator, LeavesTheRowEmptyWhenNoGoodIsWithinTheLevel) {
    addGood(1, 1, 2);
    order.ho = {1};
    order.gold = 50;

    EXPECT_FALSE(generate(1, {{0.5F}}));
    EXPECT_THAT(order.ho, Each(0));
    EXPECT_EQ(order.gold, 0);
    EXPECT_FALSE(isDeliverable(order, PlayerClass{}));
}

}  // namespace
}  // namespace velkandrum
