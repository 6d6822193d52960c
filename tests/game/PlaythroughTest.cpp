/*
 * Lets a Farmer play a new game up to level ten and measures the time on the fake clock, so the
 * limits are game time and not the duration of the test.
 */
#include "tests/game/Farmer.h"
#include "tests/support/ShippedIds.h"

namespace velkandrum {
namespace {

using Playthrough = GameTest;

TEST_F(Playthrough, ANewPlayerReachesLevelTenByTouchAlone) {
    constexpr UnixTime minute = 60;

    game.enterTown();
    const UnixTime start = game.outside.clock.now();
    const auto played = [&] { return game.outside.clock.now() - start; };
    Farmer farmer(game);
    // Plays round after round until the level or the limit is reached. The limits count from the
    // start of the game, so the 180 minutes include the earlier stages.
    const auto playToLevel = [&](int level, UnixTime limit) {
        while (game.character().lv < level && played() < limit) {
            farmer.doTheRounds();
            game.outside.log.clear();
        }
        std::printf("Level %d after %u min %u s and %d orders\n", game.character().lv, played() / minute,
                    played() % minute, farmer.ordersDelivered);
        return game.character().lv >= level;
    };

    farmer.visitTheBag(items::smallPouch, goods::corn);
    EXPECT_EQ(game.item(items::smallPouch).count, 4);
    EXPECT_GT(game.character().gold, 3000);
    ASSERT_TRUE(playToLevel(2, 5 * minute));

    farmer.visitTheShop();
    EXPECT_LT(game.character().money, 100);
    ASSERT_TRUE(playToLevel(5, 30 * minute));

    // The rest is played from what was saved, with the same farmer and the same start time.
    game.crashAndRestart();
    ASSERT_TRUE(playToLevel(10, 180 * minute));
    EXPECT_GT(farmer.penFeeds, 0);
    EXPECT_GT(farmer.factoryRuns, 0);
    EXPECT_EQ(game.character().countnap, 0);
    EXPECT_EQ(game.saved(SaveKind::Characters, "lv"), "10");
}

}  // namespace
}  // namespace velkandrum
