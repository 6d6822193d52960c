/*
 * Checks the arithmetic of balances, levels and orders on plain objects, without a running game.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/state/Experience.h"
#include "core/state/PlayerClass.h"

namespace velkandrum {
namespace {

TEST(Balances, StayBetweenNothingAndTheCeiling) {
    CharObject character;
    character.earn(Currency::Gold, 50);
    EXPECT_TRUE(character.canAfford(Currency::Gold, 50));
    EXPECT_FALSE(character.canAfford(Currency::Gold, 51));
    EXPECT_FALSE(character.canAfford(Currency::Money, 1));

    // Paying 80 out of 50 ends at 0, not at -30. Earning INT_MAX twice would overflow a plain int
    // sum.
    character.pay(Currency::Gold, 80);
    character.earn(Currency::Money, INT_MAX);
    character.earn(Currency::Money, INT_MAX);
    EXPECT_EQ(character.gold, 0);
    EXPECT_EQ(character.money, maxBalance);
}

TEST(Experience, BuysAsManyLevelsAsItCanAndKeepsTheRest) {
    int level = 1;
    int exp = 0;
    EXPECT_FALSE(gainExperience(level, exp, 209));
    // The first level costs 210 and the second 330. With the 209 kept from before, this makes 547,
    // and 547 - 210 - 330 leaves 7.
    EXPECT_TRUE(gainExperience(level, exp, 1 + 330 + 7));
    EXPECT_EQ(level, 3);
    EXPECT_EQ(exp, 7);
    EXPECT_EQ(getExp(10), 3450);
}

TEST(Experience, StopsAtTheLastLevel) {
    int level = maxLevel - 1;
    int exp = 0;
    EXPECT_TRUE(gainExperience(level, exp, INT_MAX));
    EXPECT_FALSE(gainExperience(level, exp, INT_MAX));
    EXPECT_EQ(level, maxLevel);
}

TEST(Orders, AGoodIsShortWhileAllOfThemTogetherAskForMoreThanItsStock) {
    PlayerClass player;
    for (const int id : {1, 2}) {
        QuestObjectOpen& order = player.quests.insert(id, engine::create<QuestObjectOpen>());
        // Good 7 stands in two slots, so each order asks for 2 + 1 = 3 and both together for 6.
        // The 50 belong to good 3 and do not count.
        order.ho = {7, 3, 0, 0, 7};
        order.hoc = {2, 50, 0, 0, 1};
    }
    HeroObjectOpen good;
    good.id = 7;
    good.count = 6;
    EXPECT_FALSE(player.isShortForOrders(good));
    good.count = 5;
    EXPECT_TRUE(player.isShortForOrders(good));
}

}  // namespace
}  // namespace velkandrum
