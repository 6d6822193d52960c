/*
 * Drives a whole game against fakes of sound, Java calls, files and the log, from launch through
 * the loading screen and the menu into the town. The first two tests start the game themselves,
 * since the start is what they look at; the menu tests begin with a started game and an empty list
 * of Java calls. Settings that have to last are checked after a simulated crash.
 */
#include "core/FrameNames.h"
#include "core/app/GameControl.h"
#include "core/app/loading.h"
#include "core/app/menu.h"
#include "core/dialogs/OpenLanguge.h"
#include "engine/app/Engine.h"
#include "tests/support/Game.h"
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
    // At 1.9 seconds loading still shows and at 2.1 the menu stands, so the change has to happen
    // in between.
    game.wait(1.9F);
    EXPECT_NE(game.find<loading>(), nullptr);
    EXPECT_FALSE(game.outside.audio.isMusicPlaying());

    game.wait(0.2F);
    EXPECT_EQ(game.find<loading>(), nullptr);
    EXPECT_NE(game.find<menu>(), nullptr);
    EXPECT_EQ(game.outside.audio.music, "sound/bg.mp3");
    EXPECT_FLOAT_EQ(game.outside.audio.musicVolume, 0.7F);
    EXPECT_THAT(game.outside.java.calls, ElementsAre("addInterstitialAd()", "addAds()"));
    EXPECT_THAT(game.outside.saves.fileNames(), SizeIs(12 + 1));  // and the lock
    EXPECT_EQ(game.engine().windowTitle(), "velkandrum5");
}

TEST_F(Start, StopsAndWritesNothingOverASaveThatCannotBeRead) {
    const std::string name = saveNameOf(SaveKind::Settings, 1);
    game.outside.saves.write(name, "<at/>");
    {
        // The disk faults are confined to this block, and the folder is listed after it. Finding
        // only the lock and the old file shows that no other save was made beside it.
        fakes::SystemFaults disk(game.outside.saves.path());
        disk.failReads(name);
        EXPECT_THAT([&] { game.start(); }, engine::throwsErrorNaming(name));
        game.quit();
    }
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
    EXPECT_EQ(game.find<OpenLanguge>(), nullptr);
    // The goods' names come from a table of the chosen language, so a changed name shows that the
    // goods were loaded anew.
    EXPECT_NE(game.good(1).name, englishWheat);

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

TEST_F(StartMenu, AFileThatCannotBeReadAgainForANewLanguageEndsNothing) {
    const std::string name = saveNameOf(SaveKind::Goods, 1);
    fakes::SystemFaults disk(game.outside.saves.path());
    disk.failReads(name);

    // Announced before the choice of language, which is what makes the goods file be read again.
    game.outside.log.expectError(name);
    game.chooseVietnamese();
    EXPECT_EQ(game.text(Text::Cancel), "Đóng");
    game.tapButton("btplaygo.png");
    EXPECT_NE(game.town(), nullptr);
}

TEST_F(StartMenu, TakesNoInputUnderTheLanguageChooser) {
    // While the chooser is open, neither back nor share may reach the menu. Once it is closed,
    // share, back and the menu's own close button make one call each.
    game.tapButton(frames::englishButton);
    game.pressBack();
    game.tapButton(frames::shareButton);
    EXPECT_THAT(game.outside.java.calls, IsEmpty());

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
    EXPECT_THAT(game.outside.java.calls, Contains("removeAds()"));
}

}  // namespace
}  // namespace velkandrum
