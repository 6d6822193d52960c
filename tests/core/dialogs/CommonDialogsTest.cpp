/*
 * Plays the name, settings and message dialogs in a running town, by taps and by the texts on
 * screen. The name tests follow a proposal through refusal or confirmation to the character's name
 * and money. The banner tests compare the sequence of Java calls, where the order decides whether
 * a banner is left standing.
 */
#include "core/FrameNames.h"
#include "core/Sound.h"
#include "core/dialogs/OpenDialog.h"
#include "core/dialogs/OpenName.h"
#include "engine/widgets/TextBox.h"
#include "tests/town/Town.h"

namespace velkandrum {
namespace {

using testing::ElementsAre;

class NameDialog : public TownTest {
protected:
    void openAsNamed(int money) {
        // Only a character who still bears the default name is renamed for nothing, so another
        // name is set before the town opens.
        game.enterTown({.money = money, .prepare = [](PlayerClass& player) { player.character->name = "Anna"; }});
        openNameDialog(game);
    }
};

TEST_F(NameDialog, TheFirstNameIsFreeAndTheTownAnswersAfterwards) {
    game.enterTown({.money = 30});
    openNameDialog(game);
    EXPECT_FALSE(game.shows(Text::Cost));
    proposeName(game, "Rosa");
    game.tapButton(Text::Ok);
    EXPECT_TRUE(game.shows(game.text(Text::Renamed) + " Rosa"));
    EXPECT_TRUE(game.shows("Rosa"));

    game.tapButton(Text::Ok);
    EXPECT_TRUE(scrolls());
    // After the restart, name and money can only come from the save.
    game.crashAndRestart();
    EXPECT_EQ(game.character().name, "Rosa");
    EXPECT_EQ(game.character().money, 30);
}

TEST_F(NameDialog, ALaterNameCosts200OnceConfirmed) {
    openAsNamed(200);
    EXPECT_TRUE(game.shows(Text::Cost));
    proposeName(game, "TwelveLetter");
    game.tapButton(Text::Cancel);
    EXPECT_EQ(game.character().name, "Anna");

    // The dialog still holds the proposed name, so the first Ok asks again and the second
    // confirms; 200 - 200 leaves 0. "TwelveLetter" has 12 bytes, the most that is accepted.
    game.tapButton(Text::Ok);
    game.tapButton(Text::Ok);
    EXPECT_EQ(game.saved(SaveKind::Characters, "name"), "TwelveLetter");
    EXPECT_EQ(game.saved(SaveKind::Characters, "money"), "0");
}

TEST_F(NameDialog, TooLittleMoneyBringsOnlyANotice) {
    openAsNamed(199);
    proposeName(game, "Rosa");
    EXPECT_TRUE(game.shows(Text::NotEnough));
    EXPECT_FALSE(game.shows(Text::Cancel));

    game.tapButton(Text::Ok);
    game.tapButton(frames::close);
    EXPECT_EQ(game.character().name, "Anna");
    EXPECT_EQ(game.character().money, 199);
    EXPECT_TRUE(scrolls());
}

TEST_F(NameDialog, RefusesTheWrongNumberOfBytesAndARivalsExactName) {
    openAsNamed(200);
    // Length is counted in bytes: 3 and 13 fall outside the range, and five "ệ" of three bytes
    // each make 15. A refusal also empties the box.
    for (const auto& [name, reason] : {std::pair{"Ann", Text::NameLength},
                                       {"BapNgot", Text::NameTaken},
                                       {"ThirteenBytes", Text::NameLength},
                                       {"ệệệệệ", Text::NameLength}}) {
        proposeName(game, name);
        EXPECT_TRUE(game.shows(reason)) << name;
        EXPECT_EQ(game.find<TextBox>()->text(), "") << name;
    }
    // Differs from the rival's name only in case, which is enough to be accepted.
    proposeName(game, "bapngot");
    EXPECT_TRUE(game.shows(Text::ConfirmRename));
}

using SettingsDialog = TownTest;

TEST_F(SettingsDialog, ItsSwitchesActAndAreSavedAtOnce) {
    game.enterTown();
    game.tapButton(townButton::settings);
    game.tapButton(frames::checkboxOn);
    EXPECT_EQ(game.outside.audio.effectsVolume, 0);
    EXPECT_TRUE(game.outside.audio.isMusicPlaying());
    // The first box is off by now, so the same frame finds the second one, for music.
    game.tapButton(frames::checkboxOn);
    EXPECT_FALSE(game.outside.audio.isMusicPlaying());

    game.crashAndRestart();
    game.tapBuilding(BuildingKind::farmhouse);
    // Two boxes in the off state can be tapped here only if both switches were saved before the
    // crash.
    game.tapButton(frames::checkboxOff);
    game.tapButton(frames::checkboxOff);
    EXPECT_EQ(game.outside.audio.music, sound::music);
    EXPECT_FLOAT_EQ(game.outside.audio.musicVolume, 0.7F);
    EXPECT_FLOAT_EQ(game.outside.audio.effectsVolume, 0.7F);
}

TEST_F(SettingsDialog, LeadsOutOfTheTown) {
    game.enterTown();
    // Set directly on the character, so it reaches the save only if leaving the town writes it.
    game.character().gold = 4321;
    game.tapButton(townButton::settings);
    game.tapButton(Text::Leave);
    EXPECT_EQ(game.town(), nullptr);
    EXPECT_EQ(game.saved(SaveKind::Characters, "gold"), "4321");
}

TEST_F(SettingsDialog, TakesItsBannerAwayBeforeTheNameDialogAsksForOne) {
    game.enterTown();
    game.outside.java.calls.clear();
    openNameDialog(game);
    // The removal has to come between the two requests; after them it would take the new dialog's
    // banner away.
    EXPECT_THAT(game.outside.java.calls, ElementsAre("addAds()", "removeAds()", "addAds()"));
}

using MessageDialog = TownTest;

TEST_F(MessageDialog, ANewOneReplacesTheOldAndAsksForABannerOnlyWithAdvertisementsOn) {
    game.enterTown();
    game.outside.java.calls.clear();
    game.town()->viewDialog(Question::Notice, 0, "First", false);
    // Switched off between the two notices, so only the first asks for a banner. Removal does not
    // depend on the flag: two calls come for the one request.
    game.player().isads = false;
    game.town()->viewDialog(Question::Notice, 0, "Second", false);
    game.settle();
    EXPECT_FALSE(game.shows("First"));

    game.tapButton(frames::close);
    EXPECT_EQ(game.find<OpenDialog>(), nullptr);
    EXPECT_THAT(game.outside.java.calls, ElementsAre("addAds2()", "removeAds()", "removeAds()"));
}

TEST_F(MessageDialog, ANoticeLeftBehindDoesNotTakeTheMenusBanner) {
    game.enterTown();
    game.town()->viewDialog(Question::Notice, 0, "Goodbye", false);
    game.pressBack();
    // The menu's request has to be the last call, as a late removal by the notice would undo it.
    EXPECT_EQ(game.outside.java.calls.back(), "addAds()");
}

}  // namespace
}  // namespace velkandrum
