/*
 * Checks what the boss dialog shows for a boss number, what its gift adds to the stocks and where
 * its buttons lead. The fixture writes the boss and the gift flag into the character before it
 * opens the dialog. Arrows and stocks are turned into short values that a table can hold.
 */
#include "adventure/BossView.h"
#include "core/FrameNames.h"
#include "inventory/RankView.h"
#include "tests/adventure/Adventure.h"

namespace velkandrum {
namespace {

using namespace adventure;
using testing::ElementsAre;

class Boss : public GameTest {
protected:
    // The five items start at zero, so the stocks later show the gift alone.
    void SetUp() override { game.enterTown({.items = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}}); }

    void meet(int boss, bool hasGift = false) {
        game.character().votanid = boss;
        game.character().isbossgift = hasGift;
        open(game, &city::cityVotanCallback);
    }

    /// The side of the hero that each arrow stands on, in capitals where it is mirrored.
    std::string arrows() const {
        std::string sides;
        for (const Sprite* picture : game.findAll<Sprite>(game.find<BossView>())) {
            if (!picture->frameName().starts_with("arrow_green")) continue;
            // The hero stands at about (150, 100). Arrows at the sides are judged by x and
            // mirrored in x; those on the middle line are above or below and mirrored in y. The
            // letters follow the order in which the pictures are found.
            const char side = picture->x() < 150 ? 'l' : picture->x() > 150 ? 'r' : picture->y() > 100 ? 'a' : 'b';
            const float along = side == 'l' || side == 'r' ? picture->scaleX() : picture->scaleY();
            sides += along < 0 ? static_cast<char>(std::toupper(side)) : side;
        }
        return sides;
    }

    std::vector<int> giftStocks() const {
        std::vector<int> stocks;
        for (int id = 1; id <= 5; ++id) stocks.push_back(game.item(id).count);
        return stocks;
    }
};

TEST_F(Boss, EachBossHasItsTimeLimitAndMap) {
    struct Case {
        int boss, seconds, map;
        std::string time, arrows;
    };
    // The maps repeat after 14 bosses: boss 14 has map 13, boss 15 has map 0, and boss 200 has 199
    // % 14 = 3. From boss 1 to 9 the time falls by three seconds a boss, so boss 9 has 300 - 8 * 3
    // = 276.
    const std::vector<Case> cases{
        {1, 300, 0, "05:00", ""},    {2, 297, 1, "04:57", "L"},      {9, 276, 8, "04:36", "Ab"},
        {10, 260, 9, "04:20", "LA"}, {14, 252, 13, "04:12", "RlBa"}, {15, 250, 0, "04:10", ""},
        {19, 242, 4, "04:02", "b"},  {20, 220, 5, "03:40", "Rl"},    {200, 170, 3, "02:50", "A"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.boss);
        meet(each.boss);
        EXPECT_EQ(game.player().playtime, each.seconds);
        EXPECT_EQ(game.player().playmap, each.map);
        EXPECT_TRUE(game.shows("Time: " + each.time));
        EXPECT_EQ(arrows(), each.arrows);
        game.tapButton(frames::close);
    }
}

TEST_F(Boss, TheGiftIsGivenOnceAndSurvivesACrash) {
    meet(2, true);
    // The first item comes without a draw. The four draws decide the other items in turn, and
    // below 0.5 gives one: 0.49 brings item 2, 0.5 and 0.9 bring nothing, 0 brings item 5.
    game.outside.random.script({0.49F, 0.5F, 0.9F, 0});
    game.tapButton(Text::Gift);
    EXPECT_TRUE(game.shows(Text::BossGiftSent));
    game.tapButton(Text::Gift);

    // The restart keeps only what was saved, so both the stocks and the spent gift must have been
    // written before it.
    game.crashAndRestart();
    open(game, &city::cityVotanCallback);
    game.tapButton(Text::Gift);
    EXPECT_THAT(giftStocks(), ElementsAre(1, 1, 0, 0, 1));
}

TEST_F(Boss, AMissingItemShowsLockedAndIsSkipped) {
    // The old list is held aside while all items but 1 and 3 go back in.
    const auto items = std::exchange(game.player().items, {});
    for (const auto& item : items) {
        if (item->id != 1 && item->id != 3) game.player().items.insert(item->id, item);
    }
    meet(2, true);
    EXPECT_EQ(std::ranges::count(game.pictures(), frames::lockedSlot), 2);

    // A missing item still uses up its draw: the second one, 0, would bring item 3, and the third
    // brings item 4.
    game.outside.random.script({0.9F, 0, 0, 0.9F});
    game.tapButton(Text::Gift);
    EXPECT_EQ(game.item(2).count, 0);
    EXPECT_EQ(game.item(4).count, 1);
    EXPECT_EQ(game.item(5).count, 0);
}

TEST_F(Boss, TheRankingTakesItsPlace) {
    meet(1);
    game.tapButton(Text::BossRank);
    EXPECT_FALSE(game.find<BossView>());
    EXPECT_TRUE(game.find<RankView>());
}

TEST_F(Boss, AttackingLeavesTheTownForTheFight) {
    meet(3);
    game.tapButton(Text::Attack);
    EXPECT_EQ(game.player().playmode, 5);
    EXPECT_EQ(game.player().selectid, 25);
    EXPECT_FALSE(game.town());
}

}  // namespace
}  // namespace velkandrum
