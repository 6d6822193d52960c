/*
 * Shows the result dialog over a play scene for one outcome after another and checks what it pays,
 * saves, reports and shares. `finish` sets the outcome and the draws before it shows the dialog,
 * because the rewards are drawn as it appears. The character and the worlds carry over from one
 * result to the next, which several tests rely on, while stocks, reports and calls to Java start
 * afresh.
 */
#include "adventure/OpenOver.h"
#include "core/FrameNames.h"
#include "core/widgets/ItemSlot.h"
#include "tests/adventure/Adventure.h"
#include "tests/support/PlayScene.h"

namespace velkandrum {
namespace {

using namespace adventure;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

class Result : public GameTest {
protected:
    void SetUp() override {
        game.start();
        scene = &PlayScene::open(game);
        // The same five items in each world make the stocks of items 1 to 5 line up with the five
        // slots.
        for (const auto& world : game.player().worlds) world->it = {1, 2, 3, 4, 5};
    }

    /// Replaces the last result, starting from empty stocks.
    void finish(const Outcome& outcome, const std::vector<float>& draws = {}) {
        if (result) result->removeFromParent();
        scene->reports.clear();
        game.outside.java.calls.clear();
        for (const auto& item : game.player().items) item->count = 0;
        setOutcome(game.player(), outcome);
        game.outside.random.script(draws);
        result = &scene->showResult();
        // Draws left over would mean that the rewards were decided in another way than the test
        // assumes.
        EXPECT_EQ(game.outside.random.remaining(), 0);
    }

    std::vector<int> stocks() const {
        std::vector<int> counts;
        for (int id = 1; id <= 5; ++id) counts.push_back(game.item(id).count);
        return counts;
    }

    /// The second values that came with that code.
    std::vector<int> reported(PlayCode wanted) const {
        std::vector<int> values;
        for (const auto& [code, value] : scene->reports) {
            if (code == wanted) values.push_back(value);
        }
        return values;
    }

    PlayScene* scene = nullptr;
    OpenOver* result = nullptr;
};

TEST_F(Result, AFirstWinOpensTheNextStageAndMayBringSeveralOfAnItem) {
    game.character().vuotaiid = 6;
    // No item has this number, so the fourth slot can give nothing.
    game.player().worlds[1]->it[3] = 500;
    // Each slot draws its chance, 0.6 here, and a hit may draw more. Slot 1 hits with 0.59, and
    // 0.49 keeps it single. Slot 2 misses with 0.61. Slot 3 hits with 0, 0.5 makes it several and
    // 0.99 makes that three. Slot 4 uses one draw for its unknown item. Slot 5 takes 0, 0.5 and
    // 0.4, which makes two.
    finish({.stage = 6}, {0.59F, 0.49F, 0.61F, 0, 0.5F, 0.99F, 0, 0, 0.5F, 0.4F});
    EXPECT_EQ(game.character().vuotaiid, 7);
    EXPECT_THAT(game.player().worlds[1]->star, ElementsAre(3, 0, 0, 0, 0));
    EXPECT_THAT(stocks(), ElementsAre(1, 0, 3, 0, 2));
    EXPECT_THAT(game.texts(result), IsSupersetOf({"+1", "+3", "+2"}));

    // The empty slot 2 and the unknown item in slot 4 report nothing when tapped.
    for (ItemSlot* slot : game.findAll<ItemSlot>()) game.tap(*slot);
    EXPECT_THAT(reported(PlayCode::RewardPressed), ElementsAre(1, 3, 5));
}

TEST_F(Result, OlderStagesAndLossesGiveSingleItemsLessOften) {
    struct Case {
        bool isWon;
        int stage;
        float chance;
    };
    // The chance shrinks with the distance from the player's stage, 10. A lost stage 10 gives 0.5
    // and a lost stage 7 gives 0.08. A stage beyond the player's, such as 11, gives nothing.
    const std::vector<Case> cases{{true, 8, 0.4F},   {true, 7, 0.2F},  {true, 6, 0.1F},   {true, 5, 0},
                                  {false, 10, 0.5F}, {false, 9, 0.3F}, {false, 8, 0.15F}, {false, 7, 0.08F},
                                  {false, 6, 0},     {false, 11, 0}};
    game.character().vuotaiid = 10;
    for (const auto& [isWon, stage, chance] : cases) {
        // The first draw lies just below the chance and the second just above it, so exactly the
        // first item must come. Where the chance is 0, even a draw of 0 must fail. Five draws are
        // enough because a single item draws no amount.
        finish({.stage = stage, .isWon = isWon, .stars = isWon ? 2 : 1},
               {std::max(chance - 0.01F, 0.0F), chance + 0.01F, 1, 1, 1});
        EXPECT_THAT(stocks(), ElementsAre(chance > 0, 0, 0, 0, 0)) << stage;
    }
    EXPECT_EQ(game.character().vuotaiid, 10);
    EXPECT_EQ(game.player().worlds[0]->star[4], 2);
    // Stages 6 to 8 were won with two stars before they were lost with one, so the latest result
    // replaces a better one.
    EXPECT_THAT(game.player().worlds[1]->star, testing::Each(1));
}

TEST_F(Result, AStageWithNoWorldGivesLockedSlotsButStillPays) {
    // Stage 31 lies behind the last world, 0 and -2 before the first.
    for (const int stage : {31, 0, -2}) {
        game.character().gold = 0;
        finish({.stage = stage, .gold = 70});
        EXPECT_EQ(std::ranges::count(game.pictures(result), frames::lockedSlot), 5);
        EXPECT_EQ(game.character().gold, 70);
    }
}

TEST_F(Result, ExperienceBuysLevelsAndEverythingIsSaved) {
    game.character().lc = 9;
    game.good(2).lv = 1;
    game.good(2).addexp = 215;
    // The first two levels cost 210 and 330, which leaves 7 towards the 510 of the next. The good
    // pays 210 out of its 215 and keeps 5.
    finish({.mode = 0, .exp = 210 + 330 + 7});
    EXPECT_EQ(game.character().lv, 3);
    EXPECT_TRUE(game.shows("XP: 7/510"));
    EXPECT_TRUE(game.showsPicture(frames::levelUpSign));
    EXPECT_EQ(std::pair(game.good(2).lv, game.good(2).exp), std::pair(2, 5));
    EXPECT_EQ(game.character().lc, 0);
    EXPECT_THAT(scene->reports, ElementsAre(Pair(PlayCode::SaveCharacters, 0), Pair(PlayCode::SaveGoods, 0),
                                            Pair(PlayCode::SaveItems, 0)));

    // With the 7 left from before this makes 509, one short of the next level.
    finish({.mode = 0, .exp = 502});
    EXPECT_FALSE(game.showsPicture(frames::levelUpSign));
}

TEST_F(Result, SomeStagesAndTheFifthLevelAreAchievements) {
    struct Case {
        int stage;
        bool isWon;
        int level;
        std::vector<int> ids;
    };
    // The id for the stage comes before the 3 for the fifth level: stage 10 won at level 5 reports
    // 5, then 3. Level 6 reports no 3, so only the fifth level itself counts.
    const std::vector<Case> cases{{1, true, 1, {1}},   {1, false, 1, {}},  {10, true, 5, {5, 3}}, {10, false, 6, {}},
                                  {15, false, 4, {7}}, {15, true, 5, {3}}, {30, false, 9, {9}}};
    for (const Case& each : cases) {
        game.character().lv = each.level;
        finish({.stage = each.stage, .isWon = each.isWon});
        EXPECT_EQ(reported(PlayCode::CheckAchievement), each.ids) << each.stage;
    }
}

TEST_F(Result, ADuelSettlesItsCupsAndEndsTheRival) {
    CharObject& character = game.character();
    character.thecup = 3;
    character.attackwincup = 9;
    character.attacklosecup = 14;
    character.timeattack = game.outside.clock.now() + 100;
    finish({.mode = PlayMode::duel});
    EXPECT_EQ(character.thecup, 12);
    EXPECT_EQ(character.timeattack, 0);
    EXPECT_TRUE(game.shows("+9"));

    // The stake of 14 is more than the 12 cups, which stop at 0, but the dialog still shows the
    // whole stake.
    finish({.mode = PlayMode::duel, .isWon = false});
    EXPECT_EQ(character.thecup, 0);
    EXPECT_TRUE(game.shows("-14"));
}

TEST_F(Result, ABeatenBossLeavesAGiftThatTheNextLossTakesAway) {
    finish({.mode = PlayMode::boss});
    EXPECT_TRUE(game.character().isbossgift);
    finish({.mode = PlayMode::boss, .isWon = false});
    EXPECT_FALSE(game.character().isbossgift);
    EXPECT_EQ(game.character().votanid, 2);
}

TEST_F(Result, SharingTellsWhatWasPlayed) {
    game.character().attacklv = 17;
    game.character().votanid = 4;
    // The first argument is 1 for a win and 2 for a loss, the second is the mode. The third is the
    // stage, the rival's level or the boss, depending on the mode. A boss just beaten is still
    // shared as 4. Mode 0 has nothing to share and calls for an ad instead.
    const std::vector<std::pair<Outcome, std::string>> cases{
        {{.stage = 3}, "openDialogShare(1, 1, 3, 0)"},
        {{.mode = PlayMode::duel, .isWon = false}, "openDialogShare(2, 2, 17, 0)"},
        {{.mode = PlayMode::boss, .isWon = false}, "openDialogShare(2, 5, 4, 0)"},
        {{.mode = PlayMode::boss}, "openDialogShare(1, 5, 4, 0)"},
        {{.mode = 0}, "addAds()"},
    };
    for (const auto& [outcome, lastCall] : cases) {
        finish(outcome);
        game.tapButton(Text::Share);
        EXPECT_EQ(game.outside.java.calls.back(), lastCall);
    }
}

TEST_F(Result, ItClosesOnlyOnce) {
    finish({});
    game.tapButton(Text::Rate);
    EXPECT_THAT(game.outside.java.calls, Contains("starGame()"));

    game.tapButton(Text::Close);
    // The second button must not report the closing again.
    game.tapButton(frames::close);
    EXPECT_THAT(reported(PlayCode::ResultClosed), ElementsAre(0));
}

}  // namespace
}  // namespace velkandrum
