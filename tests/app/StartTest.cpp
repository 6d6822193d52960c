/*
 * Checks the way from launch through the loading screen to the menu, and above all the change of
 * language. Such a change rereads names from a text asset and several save files, so it can fail
 * half-way; the tests cause this with unreadable files, scarce memory and refused allocations.
 * After each failure the shown wording, the button, the saved setting and the log must agree on
 * one language. The wording shown is compared with one read independently from the asset and the
 * files.
 */
#include "app/GameControl.h"
#include "app/loading.h"
#include "app/menu.h"
#include "core/FrameNames.h"
#include "core/dialogs/OpenLanguge.h"
#include "core/storage/Table.h"
#include "engine/app/Engine.h"
#include "tests/support/Game.h"
#include "tests/support/ScarceMemory.h"
#include "tests/support/SystemFaults.h"
#include "tests/support/ThrowsErrorNaming.h"

namespace velkandrum {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Start = GameTest;

TEST_F(Start, ShowsLoadingThenTheMenuWithMusicAndMakesTheTwelveFiles) {
    game.launch();
    game.wait(1.9F);
    EXPECT_NE(game.find<loading>(), nullptr);
    EXPECT_FALSE(game.outside.audio.isMusicPlaying());

    game.wait(0.2F);
    EXPECT_EQ(game.find<loading>(), nullptr);
    EXPECT_NE(game.find<menu>(), nullptr);
    EXPECT_EQ(game.outside.audio.music, "sound/bg.mp3");
    EXPECT_FLOAT_EQ(game.outside.audio.musicVolume, 0.7F);
    EXPECT_THAT(game.outside.java.calls, ElementsAre("addInterstitialAd()", "addAds()"));
    // The folder holds a lock file besides the twelve saves.
    EXPECT_THAT(game.outside.saves.fileNames(), SizeIs(12 + 1));  // and the lock
    EXPECT_EQ(game.engine().windowTitle(), "velkandrum5");
}

TEST_F(Start, StopsAndWritesNothingOverASaveThatCannotBeRead) {
    const std::string name = saveNameOf(SaveKind::Settings, 1);
    game.outside.saves.write(name, "<at/>");
    {
        // Reads of this one file fail while the object lives. The game also quits within that
        // time, so that leaving cannot write the saves either.
        fakes::SystemFaults disk(game.outside.saves.path());
        disk.failReads(name);
        EXPECT_THAT([&] { game.start(); }, engine::throwsErrorNaming(name));
        game.quit();
    }
    // Had the start gone on with defaults, the other save files would be here too.
    EXPECT_THAT(game.outside.saves.fileNames(), ElementsAre(fakes::folderLock, name));
}

class StartMenu : public GameTest {
protected:
    StartMenu() {
        game.start();
        game.outside.java.calls.clear();
    }
};

TEST_F(StartMenu, LanguageAndMusicSurviveACrash) {
    const std::string englishWheat = game.good(1).name;
    game.tapButton(frames::musicOnButton);
    game.tapButton(frames::englishButton);
    game.tapButton(frames::vietnameseButtonDim);
    // Choosing a language closes the chooser by itself.
    EXPECT_EQ(game.find<OpenLanguge>(), nullptr);
    EXPECT_NE(game.good(1).name, englishWheat);

    // Nothing is saved on the way out, so both settings must have been written when they were
    // chosen.
    game.crashAndRestart();
    EXPECT_FALSE(game.outside.audio.isMusicPlaying());
    EXPECT_EQ(game.text(Text::Cancel), "Đóng");

    game.tapButton(frames::musicOffButton);
    game.tapButton(frames::vietnameseButton);
    game.tapButton(frames::englishButtonDim);
    EXPECT_TRUE(game.outside.audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(game.outside.audio.musicVolume, 0.7F);
    EXPECT_EQ(game.good(1).name, englishWheat);
    EXPECT_EQ(game.saved(SaveKind::Settings, "languge"), "0");
}

/// Every text, and the name of every good, item, achievement and building kind, in the order of their tables.
using Wording = std::vector<std::vector<std::string>>;

Wording shownWording(const Game& game) {
    const auto names = [](const auto& catalogue) {
        std::vector<std::string> names;
        for (const auto& record : catalogue) names.push_back(record->name);
        return names;
    };
    const PlayerClass& player = game.player();
    // The order has to match that of wordingIn, since the two are compared table by table; heroes
    // is what gets compared with the file of goods.
    return {player.texts, names(player.heroes), names(player.items), names(player.archis), names(player.houses)};
}

/// As the text asset and the save files word it in one language.
Wording wordingIn(const Game& game, bool isVietnamese) {
    const auto names = [&](const Table& table) {
        std::vector<std::string> names;
        for (const pugi::xml_node record : table.records()) {
            // The plain name attribute holds the Vietnamese wording and nameen the English one.
            names.emplace_back(record.attribute(isVietnamese ? "name" : "nameen").as_string());
        }
        return names;
    };
    Wording wording{names(Table::fromAsset(game.outside.assets, "velkandrum5text.xml"))};
    for (const SaveKind kind : {SaveKind::Goods, SaveKind::Items, SaveKind::Achievements, SaveKind::BuildingKinds}) {
        wording.push_back(names(Table::parse(game.savedFile(kind)).value()));
    }
    return wording;
}

TEST_F(StartMenu, ANewLanguageRewordsEveryTableAndIsKept) {
    const Wording english = wordingIn(game, false);
    const Wording vietnamese = wordingIn(game, true);
    EXPECT_EQ(shownWording(game), english);
    // If a table read the same in both languages, the comparison below could not tell whether it
    // had been reworded.
    for (std::size_t table = 0; table < english.size(); ++table) EXPECT_NE(vietnamese[table], english[table]);

    game.chooseVietnamese();
    EXPECT_EQ(shownWording(game), vietnamese);
    EXPECT_TRUE(game.showsPicture(frames::vietnameseButton));
    EXPECT_EQ(game.saved(SaveKind::Settings, "languge"), "1");
}

TEST_F(StartMenu, ANewLanguageWhoseTablesCannotAllBeReadLeavesTheFormerOneWhole) {
    using enum SaveKind;
    const Wording english = wordingIn(game, false);
    // Orders and the two kinds of slots have no names in the compared wording, but a failure to
    // read them must stop the change as well.
    for (const SaveKind kind : {Goods, Items, Achievements, Orders, FactorySlots, PenSlots, BuildingKinds}) {
        const std::string name = saveNameOf(kind, 1);
        // Kept so that the file can be put back at the end of the round; otherwise later rounds
        // would fail on this table and not on their own.
        const std::string stored = game.savedFile(kind);
        // Too large to read while memory is short, which no other table is.
        game.outside.saves.write(name, stored + "<!--" + std::string(1 << 20, ' ') + "-->");
        game.outside.log.clear();
        game.outside.log.expectError(name);
        {
            // The file has grown by 1 MiB of blanks inside an XML comment, against an allowance of
            // 256 KiB. The shortage ends before the checks, which need memory themselves.
            const fakes::ScarceMemory memory(256 << 10);
            game.chooseVietnamese();
        }
        EXPECT_EQ(shownWording(game), english) << name;
        EXPECT_FALSE(game.player().isVietnamese());
        EXPECT_TRUE(game.showsPicture(frames::englishButton));
        EXPECT_EQ(game.saved(Settings, "languge"), "0");
        // The failure is to be logged once, under the name of the file that caused it.
        EXPECT_EQ(std::ranges::count_if(game.outside.log.lines(),
                                        [&](const std::string& line) { return line.find(name) != std::string::npos; }),
                  1);
        game.outside.saves.write(name, stored);
    }

    game.tapButton(frames::playButton);
    EXPECT_NE(game.town(), nullptr);
}

TEST_F(StartMenu, RunningShortOfMemoryAnywhereInAChangeOfLanguageKeepsTheFormerOne) {
    const Wording english = wordingIn(game, false);
    const Wording vietnamese = wordingIn(game, true);
    menu& screen = *game.find<menu>();
    // These are allowed and not expected, because it depends on the refused allocation which of
    // them appears.
    game.outside.log.allowError("The language stays as it was");
    game.outside.log.allowError("was not saved");
    game.outside.log.allowError("Cannot write");
    // Chooses Vietnamese in the chooser, with the allocation after `after` more refused; tells whether it was.
    const auto chooseWhileShort = [&](std::size_t after) {
        game.tapButton(frames::englishButton);
        // Cleared for each attempt, so that the messages counted later belong to this change
        // alone.
        game.outside.log.clear();
        bool isRefused = false;
        {
            // As every step of the game runs: what it writes is committed as it ends.
            const engine::WritableFolder::Change step(game.outside.folder);
            // Declared after the step and so destroyed before it: the commit at the end of the
            // step has its memory back.
            fakes::SystemFaults memory(game.outside.saves.path());
            memory.refuseAllocation(after);
            // Called directly instead of tapping, so that counting starts with the change and
            // leaves out the handling of the touch.
            screen.OkNap(0, PlayerClass::vietnamese);
            isRefused = memory.hasRefusedAllocation();
        }
        game.settle();
        return isRefused;
    };
    const auto backToEnglish = [&] {
        // After a refusal the game may still be in English, and then there is nothing to undo.
        if (!game.player().isVietnamese()) return;
        game.tapButton(frames::vietnameseButton);
        game.tapButton(frames::englishButtonDim);
        ASSERT_FALSE(game.player().isVietnamese());
    };

    // How many allocations a change makes: the first that is not refused is past them all.
    std::size_t made = 1;
    // Doubles the guess until a change gets through unrefused; the real number then lies above the
    // last refused guess, made / 2, and not above made.
    for (; chooseWhileShort(made); made *= 2) backToEnglish();
    backToEnglish();
    // Halves that range until its ends are neighbours. With 100 allocations, 64 is refused and 128
    // is not; then 96 is refused, 112, 104 and 100 are not, 98 and 99 are, and made ends at 100.
    for (std::size_t least = made / 2; least + 1 < made;) {
        const std::size_t middle = (least + made) / 2;
        (chooseWhileShort(middle) ? least : made) = middle;
        backToEnglish();
    }
    // A tiny count would mean that the refusals miss the change, and the loop below would prove
    // little.
    ASSERT_GT(made, 100);

    // Each allocation of the change in turn: closing the chooser, reading, saving, putting in place.
    std::size_t refusals = 0;
    for (std::size_t point = 0; point < made; ++point) {
        SCOPED_TRACE(testing::Message() << "allocation " << point << " of " << made);
        refusals += chooseWhileShort(point) ? 1 : 0;
        EXPECT_EQ(game.find<OpenLanguge>(), nullptr);
        // All of the change, or none, and the chooser can be used again.
        const bool isEnglish = !game.player().isVietnamese();
        EXPECT_EQ(shownWording(game), isEnglish ? english : vietnamese);
        EXPECT_TRUE(game.showsPicture(isEnglish ? frames::englishButton : frames::vietnameseButton));
        EXPECT_EQ(game.saved(SaveKind::Settings, "languge"), isEnglish ? "0" : "1");
        // A change that was dropped has to say so exactly once.
        if (isEnglish) {
            EXPECT_EQ(std::ranges::count_if(game.outside.log.lines(),
                                            [](const std::string& line) {
                                                return line.find("The language stays as it was") != std::string::npos;
                                            }),
                      1);
        }
        backToEnglish();
    }

    // A change makes about as many allocations each time.
    EXPECT_GT(refusals, made * 9 / 10);

    // With memory back to normal the same menu must still be able to change the language.
    game.chooseVietnamese();
    EXPECT_EQ(shownWording(game), vietnamese);
}

TEST_F(StartMenu, TakesNoInputUnderTheLanguageChooser) {
    game.tapButton(frames::englishButton);
    // With the chooser open, neither the back key nor the share button beneath it may reach the
    // menu, so no Java call is made.
    game.pressBack();
    game.tapButton(frames::shareButton);
    EXPECT_THAT(game.outside.java.calls, IsEmpty());

    // Closes the chooser without a Java call; the first one recorded is the share that follows.
    game.tapButton(frames::close);
    game.tapButton(frames::shareButton);
    game.pressBack();
    game.tapButton(frames::close);
    EXPECT_THAT(game.outside.java.calls, ElementsAre("postMessageToFB()", "addExit()", "addExit()"));
}

TEST_F(StartMenu, PlayOpensTheTownAndTakesTheBannerAway) {
    game.tapButton(frames::playButton);
    EXPECT_EQ(game.find<menu>(), nullptr);
    EXPECT_EQ(game.root().model(), Model::Town);
    // Looks for this call alone, since opening the town may make others.
    EXPECT_THAT(game.outside.java.calls, Contains("removeAds()"));
}

}  // namespace
}  // namespace velkandrum
