/*
 * Checks what lies over a level: the coin and life counters, the boss warning and the pause
 * dialog. The tests act on the scene's own overlays or tap buttons, then look at the shown texts
 * and pictures, the scene's reports and the calls made to Java.
 */
#include "adventure/level/ControlTipPlay.h"
#include "adventure/level/OpenPause.h"
#include "core/FrameNames.h"
#include "tests/adventure/level/LevelTest.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LevelOverlays : public LevelTest {
protected:
    LevelOverlays() {
        open();
        // Starting the game makes Java calls of its own, which would spoil the exact list compared
        // in the banner test.
        game.outside.java.calls.clear();
    }
};

TEST_F(LevelOverlays, TheCoinCounterCatchesUpOneCoinAStep) {
    scene->score.updateScore(3);
    EXPECT_FALSE(game.shows("3"));
    scene->score.updateScoreStep();
    EXPECT_TRUE(game.shows("1"));
    game.wait(1);
    EXPECT_FLOAT_EQ(game.label("3").scale(), 0.8F);
}

TEST_F(LevelOverlays, OnlyLandingOnAFullThousandGivesALife) {
    // The amounts add up to 0, 999, 1000, 2001 and 3000. Going from 1000 to 2001 jumps over 2000
    // and gives no life.
    for (const auto& [coins, lives] : {std::pair{0, "X3"}, {999, "X3"}, {1, "X4"}, {1001, "X4"}, {999, "X5"}}) {
        scene->score.updateScore(coins);
        EXPECT_TRUE(game.shows(lives)) << game.player().playcoin << " coins";
    }
}

TEST_F(LevelOverlays, TheBossWarningShowsOnceForFourSeconds) {
    ControlTipPlay warning;
    warning.addBossControl(*scene);
    game.wait(4.8F);
    EXPECT_TRUE(game.showsPicture(frames::bossSign));
    game.wait(0.4F);
    // The same warning object has already shown its sign, so asking again must do nothing.
    warning.addBossControl(*scene);
    EXPECT_FALSE(game.showsPicture(frames::bossSign));
}

TEST_F(LevelOverlays, ThePauseDialogReportsTheChoiceAndGoesDeaf) {
    scene->pause();
    game.tapButton(Text::Continue);
    scene->pause();
    game.tapButton(frames::close);

    // Holding a reference keeps the dialog alive after it closes, so it can be put back and tapped
    // again; that second Exit must not be reported.
    const auto dialog = scene->pause().shared_from_this();
    game.tapButton(Text::Exit);
    scene->addChild(dialog, 5000);
    scene->setTouchEnabled(false);
    game.tapButton(Text::Exit);
    EXPECT_THAT(scene->reports,
                ElementsAre(Pair(PlayCode::Pause, 1), Pair(PlayCode::Pause, 1), Pair(PlayCode::Pause, 2)));
}

TEST_F(LevelOverlays, ThePauseDialogShowsTheBannerOnlyWithAdvertisementsOnAndAlwaysRemovesIt) {
    for (const bool isads : {true, false}) {
        game.player().isads = isads;
        scene->pause();
        game.tapButton(Text::Continue);
    }
    EXPECT_THAT(game.outside.java.calls, ElementsAre("addAds()", "removeAds()", "removeAds()"));
}

}  // namespace
}  // namespace velkandrum
