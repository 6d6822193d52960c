/*
 * Checks how RankClass invents, stores and grows the thirty rivals of the ranking, without a full
 * game. The fixture supplies fake files, a clock and scripted random draws; start() plays the part
 * of a new launch, which reads the rank file left by the one before. Many tests store a single
 * rival and compare the draws taken and the values reached, so the order in which RankClass draws
 * is part of what they fix.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/storage/SaveFiles.h"
#include "inventory/RankClass.h"
#include "tests/support/Fakes.h"

namespace velkandrum {
namespace {

using testing::HasSubstr;

constexpr const char* rankFile = "\\velkandrum5rank.xml";

struct Rivals : testing::Test {
    Rivals() {
        // The list owns the character; player.character merely points at it.
        player.character = player.characters.emplace_back(engine::create<CharObject>()).get();
        player.character->lv = 1;
        // More names than rivals, so that all thirty can be different.
        for (int i = 0; i < 40; ++i) player.names.push_back("Rival " + std::to_string(i));
    }

    void start() {
        // Empties the list but not the save file, so the next start has to read the rivals back.
        player.ranking.clear();
        generator.setPlayer(player);
    }

    /// Starts with one stored rival, who must take exactly these draws.
    const RankObject& startWith(const std::string& attributes, const std::vector<float>& draws) {
        outside.saves.write(rankFile, R"(<at><a id="1" )" + attributes + "/></at>");
        outside.random.draws = 0;
        outside.random.script(draws);
        start();
        // Fails both if a draw is left over and if one more is taken than scripted.
        EXPECT_EQ(outside.random.draws, draws.size()) << attributes;
        return *player.ranking.at(0);
    }

    const RankObject& grown(int lc, int lv, const std::vector<float>& draws) {
        // A due time of 0 has long passed, so the rival grows at this start.
        return startWith(fmt::format(R"(name="Anna" lc="{}" lv="{}" cup="1" timeupdate="0")", lc, lv), draws);
    }

    // Being a set, it counts a repeated name once, so a size of 30 means thirty different names.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& rival : player.ranking) found.insert(rival->name);
        return found;
    }

    // Comes before the generator, which is built from its members.
    fakes::FakeServices outside{{}, isSaveName};
    PlayerClass player;
    RankClass generator{outside.assets, outside.folder, outside.clock, outside.random};
};

TEST_F(Rivals, TheFirstStartInventsThirtyWhateverTheAssetHolds) {
    // No save exists yet, and the asset offers a rival of its own that must not get in.
    outside.scratchAssets.write("velkandrum5rank.xml", R"(<at><a id="9" name="Stowaway"/></at><at/>)");
    start();
    EXPECT_EQ(names().size(), 30);
    EXPECT_FALSE(names().contains("Stowaway"));
    EXPECT_EQ(player.ranking.back()->id, 30);
    EXPECT_THAT(outside.saves.read(rankFile),
                testing::ContainsRegex(R"(<a id="1" name="Rival [0-9]+" lc="[0-9]+" lv="[0-9]+" cup="[0-9]+" )"
                                       R"(timeupdate="1700003600" />)"));
}

TEST_F(Rivals, TheyRestForAnHourAndThenGrowOneStepHoweverLongItHasBeen) {
    start();
    // The added comment would be lost in a rewrite, so finding it again shows that the file was
    // left alone.
    const std::string marked = outside.saves.read(rankFile) + "<!-- gone if rewritten -->";
    outside.saves.write(rankFile, marked);
    // Exactly the due time still counts as rest.
    outside.clock.advance(3600);
    start();
    EXPECT_EQ(outside.saves.read(rankFile), marked);

    outside.clock.advance(100 * 3600);
    outside.log.clear();
    start();
    // One line for each of the thirty, although a hundred more hours have passed: the missed hours
    // are not made up for.
    EXPECT_THAT(outside.log.lines(), testing::Contains("update change").Times(30));
    // The next rest counts from now and not from the old due time.
    EXPECT_EQ(player.ranking[0]->timeupdate, outside.clock.now() + 3600);
}

TEST_F(Rivals, OneWithTooShortANameIsInventedAnew) {
    // The far due time is kept and holds off growth, so the five draws serve the invention alone.
    const RankObject& rival =
        startWith(R"(name="Bob" lc="1" lv="1" cup="1" timeupdate="4000000000")", {0.5F, 0.9F, 0.4F, 0.25F, 0.5F});
    EXPECT_EQ(std::tie(rival.name, rival.lc, rival.lv, rival.cup), std::tuple("Rival 20", 30, 55, 22000));
    EXPECT_THAT(outside.saves.read(rankFile), HasSubstr(R"("Rival 20" lc="30" lv="55" cup="22000" timeupdate="4000)"));
}

TEST_F(Rivals, TheStrongerTheyAreTheLessTheyGain) {
    // The first draw, 0.2, lets lc grow and the second sets by how much; the 1s keep level and
    // cups as they are. The same 0.95 gives 9 from 39, 4 from 40, 2 from 60 and nothing from 80.
    for (const auto& [from, to] : {std::pair{39, 48}, {40, 44}, {59, 63}, {60, 62}, {69, 71}, {80, 80}}) {
        EXPECT_EQ(grown(from, 50, {0.2F, 0.95F, 1, 1}).lc, to);
    }
    // From 70 one draw fewer is taken and the gain is 1.
    EXPECT_EQ(grown(70, 50, {0.2F, 1, 1}).lc, 71);
    EXPECT_EQ(grown(80, 50, {0.2F, 0.4F, 1, 1}).lc, 81);
    // 0.31 is already too high for any gain, so no second draw follows.
    EXPECT_EQ(grown(20, 50, {0.31F, 1, 1}).lc, 20);
}

TEST_F(Rivals, TheirChanceOfALevelFallsAsThePlayerRises) {
    // The player's levels sit at the edges of the bands: 30 still has 0.37 and 31 has 0.3. A draw
    // just below the chance gives a level, one just above it gives none.
    for (const auto& [level, chance] :
         {std::pair{30, 0.37F}, {31, 0.3F}, {36, 0.23F}, {41, 0.16F}, {50, 0.1F}, {51, 0.05F}}) {
        player.character->lv = level;
        EXPECT_EQ(grown(20, 50, {1, chance - 0.0005F, 1}).lv, 51) << level;
        EXPECT_EQ(grown(20, 50, {1, chance + 0.0005F, 1}).lv, 50) << level;
    }
}

TEST_F(Rivals, TheirCupsFollowTheirLevel) {
    for (const auto& [level, cups] : {std::pair{9, 3000}, {19, 3025}, {20, 4250}, {39, 12000}, {40, 16350}}) {
        // Two draws of 1 hold lc and level still, 0.2 lets the cups grow and 0.25 sets the amount.
        EXPECT_EQ(grown(20, level, {1, 1, 0.2F, 0.25F}).cup, cups);
    }
    // The same draws, but the record has no cup attribute, so there is nothing to write the new
    // number into.
    EXPECT_EQ(startWith(R"(name="Anna" lv="50")", {1, 1, 0.2F, 0.25F}).cup, 0) << "no attribute is added";
}

TEST_F(Rivals, ADamagedFileIsKeptAndBuiltAgain) {
    outside.saves.write(rankFile, "<at><a id=");
    start();
    EXPECT_EQ(names().size(), 30);
    // The unreadable text is kept word for word under another name before the new file takes its
    // place.
    EXPECT_EQ(outside.saves.read(std::string(rankFile) + ".damaged-1"), "<at><a id=");
}

TEST_F(Rivals, AnEmptyNameListLeavesThemToBeNamedLaterAndAShortOneIsUsedAgain) {
    player.names.clear();
    // Thirty rivals exist even with no names to give; as their names are too short, the next start
    // with names invents them anew.
    start();
    EXPECT_EQ(player.ranking.size(), 30);

    // The last letter takes three bytes in UTF-8. It has to go as a whole, since a cut inside it
    // would leave broken text.
    const std::string filler(43, 'a');
    player.names = {"Anna", filler + "ệ"};
    start();
    // Two names serve all thirty; the capital A sorts before the small one.
    EXPECT_THAT(names(), testing::ElementsAre("Anna", filler));
}

TEST_F(Rivals, SavingASortedRankingKeepsEachInItsOwnRecord) {
    start();
    const std::string before = outside.saves.read(rankFile);
    // Turning the list round must not change the file, so records are matched by rival and not by
    // position.
    std::ranges::reverse(player.ranking);
    SaveFiles files(outside.assets, outside.folder, player);
    files.saveRank(player.ranking);
    EXPECT_EQ(outside.saves.read(rankFile), before);

    // After the turn the front is the last rival, who is at the back again once the file is read.
    player.ranking.front()->cup = 7;
    files.saveRank(player.ranking);
    start();
    EXPECT_EQ(player.ranking.back()->cup, 7);
}

TEST_F(Rivals, TheGoodsPoolGivesEachGoodOnceAndSometimesNone) {
    for (const int id : {4, 9}) player.heroes.insert(id, engine::create<HeroObjectOpen>()).id = id;
    start();
    generator.addHeroId();
    // 0.05 gives none. Then 0.5 lets a good come and 0.75 picks 9 out of 4 and 9, and the next
    // pair picks 4, the one left. The last 0.5 meets an empty pool and gives 0.
    outside.random.script({0.05F, 0.5F, 0.75F, 0.5F, 0.75F, 0.5F});
    for (const int expected : {0, 9, 4, 0}) EXPECT_EQ(generator.getHeroId(), expected);
}

}  // namespace
}  // namespace velkandrum
