/*
 * Runs the cup list and the duel dialog in a simulated town, with scripted random draws and a
 * clock that the tests move. The fixture opens a duel on known draws and reads the rival back from
 * the character, where the dialog leaves it. The tests then compare that rival before and after
 * closing, waiting or paying.
 */
#include "adventure/AttackView.h"
#include "adventure/CupView.h"
#include "core/FrameNames.h"
#include "tests/adventure/Adventure.h"

namespace velkandrum {
namespace {

using namespace adventure;
using testing::IsSupersetOf;

class Duel : public GameTest {
protected:
    /// Opens the duel on a rival made of these draws.
    void meet(const std::vector<float>& draws) {
        // Without this the rival from an earlier opening would stay and the scripted draws would
        // be left over.
        game.character().timeattack = 0;
        game.outside.random.script(draws);
        openDuel(game);
        EXPECT_EQ(game.outside.random.remaining(), 0);
    }

    /// Level, cups, cups to win, gold, cups to lose.
    std::array<int, 5> rival() const {
        const CharObject& duel = game.character();
        return {duel.attacklv, duel.attackcup, duel.attackwincup, duel.attackgold, duel.attacklosecup};
    }

    int secondsToNextRival() const { return static_cast<int>(game.character().timeattack - game.outside.clock.now()); }
};

TEST_F(Duel, TheCardOfThePlayersOwnTierIsLit) {
    game.enterTown();
    // The tiers are 250 cups wide: 249 is still the first and 250 the second. Negative cups count
    // as the first tier, and from 3750 on the last one, 16, holds.
    for (const auto& [cups, tier] : std::map<int, int>{{-300, 1}, {249, 1}, {250, 2}, {3749, 15}, {9000, 16}}) {
        game.character().thecup = cups;
        open(game, &city::cityCupCallback);
        EXPECT_EQ(game.row(tier).frameName(), frames::cupTier) << cups;
        EXPECT_EQ(std::ranges::count(game.pictures(), frames::cupTierDim), 15);
        EXPECT_THAT(game.texts(&game.row(16)), IsSupersetOf({"3750", "Time: +32s"}));

        // A tap on a card must not close the list.
        game.tap(game.row(2));
        ASSERT_TRUE(game.find<CupView>());
        game.tapButton(frames::close);
    }
}

TEST_F(Duel, WithoutNamesARivalIsMadeUpNearThePlayersLevel) {
    struct Case {
        int level;
        std::vector<float> draws;
        std::array<int, 5> rival;
    };
    // The draws decide, in order, level, cups, cups to win, gold and cups to lose. A first draw of
    // 0.5 keeps the player's level, 0 makes 6 out of 1, and 1 would fall below the lowest level,
    // 3. For the stakes, 0, 0.5 and 0.999 give 5, 10 and 14 cups, and for the gold 200, 600 and
    // 999.
    const std::vector<Case> cases{
        {1, {1, 0, 0, 0, 0}, {3, 50, 5, 200, 5}},
        {1, {0, 0.5F, 0.999F, 0.999F, 0.999F}, {6, 120, 14, 999, 14}},
        {9, {0.5F, 0, 0.5F, 0.5F, 0}, {9, 200, 10, 600, 5}},
        {10, {0.5F, 1, 0, 0, 0}, {10, 315, 5, 200, 5}},
        {20, {0.5F, 0.25F, 0, 0, 0}, {20, 1025, 5, 200, 5}},
        {30, {0.5F, 0, 0, 0, 0}, {30, 1860, 5, 200, 5}},
        {38, {0.25F, 0, 0, 0, 0}, {40, 2870, 5, 200, 5}},
    };
    game.enterTown();
    // Names left in the list could bring in a rival from the ranking, which takes four draws
    // instead of five.
    game.player().names.clear();
    for (const Case& each : cases) {
        game.character().lv = each.level;
        meet(each.draws);
        EXPECT_EQ(rival(), each.rival);
        game.tapButton(frames::close);
    }
}

TEST_F(Duel, ARivalOfTheRankingComesAsTheyAreAndNobodyStakesMoreThanTheyHave) {
    game.enterTown();
    game.player().names.resize(4);
    RankObject& row = **std::ranges::find(game.player().ranking, 2, &RankObject::id);
    row.lv = 1;
    row.cup = 3;
    game.character().thecup = 2;

    // The first draw picks the row with id 2. A draw of 0.5 would stake 10 cups each way, but the
    // rival has 3 and the player 2, so the stakes shrink to those. The gold, 400 for 0.25, has no
    // such limit.
    meet({0.5F, 0.5F, 0.25F, 0.5F});
    EXPECT_THAT(game.texts(game.find<AttackView>()), IsSupersetOf({"1", "3", "+3", "400", "-2"}));
    EXPECT_TRUE(game.showsPicture("huychuong1.png", game.find<AttackView>()));

    game.tapButton(Text::Attack);
    EXPECT_EQ(game.player().playmode, 2);
    EXPECT_EQ(game.player().selectid, 25);
    EXPECT_FALSE(game.town());
}

TEST_F(Duel, ARivalStaysForThreeMinutesEvenWhileTheDialogIsClosed) {
    game.enterTown();
    openDuel(game);
    EXPECT_NEAR(secondsToNextRival(), 180, 1);
    const auto first = rival();
    game.tapButton(frames::close);
    openDuel(game);
    EXPECT_TRUE(game.shows(std::to_string(game.character().attackgold)));

    // Five seconds before the end the rival must still be the same; the six seconds skipped below
    // pass the end by one.
    game.skip(secondsToNextRival() - 5);
    EXPECT_THAT(game.texts(), testing::Contains(testing::StartsWith("Refresh in: 00:0")));
    EXPECT_EQ(rival(), first);

    game.skip(6);
    EXPECT_NE(rival(), first);
    EXPECT_NEAR(secondsToNextRival(), 180, 1);
}

TEST_F(Duel, ANewRivalAtOnceIsPaidForOnlyWhenConfirmed) {
    // A refresh costs 20, so 39 pays for one and leaves 19, one short of a second.
    game.enterTown({.money = 39});
    openDuel(game);
    const auto first = rival();
    game.tapButton(Text::Refresh);
    game.tapButton(Text::Cancel);
    EXPECT_EQ(rival(), first);

    game.tapButton(Text::Refresh);
    game.tapButton(Text::Ok);
    const auto second = rival();
    EXPECT_NE(second, first);
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "19");

    game.tapButton(Text::Refresh);
    EXPECT_TRUE(game.shows(Text::NotEnough));
    game.tapButton(Text::Ok);
    EXPECT_EQ(rival(), second);
    EXPECT_EQ(game.character().money, 19);

    game.tapButton(frames::close);
    EXPECT_FALSE(game.find<AttackView>());
}

}  // namespace
}  // namespace velkandrum
