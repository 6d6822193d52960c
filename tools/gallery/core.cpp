/*
 * Shows the start, the language choice, the announcements and three ways in which saving can fail.
 * The failing screens share one order: enter the town, announce the expected log error, change the
 * gold, break the disk and save.
 */
#include "app/GameControl.h"
#include "core/FrameNames.h"
#include "tests/support/Fakes.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SystemFaults.h"
#include "tools/gallery/Gallery.h"

namespace velkandrum::gallery {
namespace {

void loadingScreen(Game& game) {
    game.launch();
    game.wait(0.8F);
}

void languageChooser(Game& game) {
    // Taps the button of the language in use, so the chooser appears in either language.
    game.tapButton(game.player().isVietnamese() ? frames::vietnameseButton : frames::englishButton);
}

void announcements(Game& game) {
    game.enterTown();
    AppDelegate::reportPurchase(1);
    // Announces seven goods in a row, from setHoGet(1, 3, 1, 7) to setHoGet(7, 21, 7, 7).
    for (int good = 1; good <= 7; ++good) game.root().setHoGet(good, 3 * good, good, 7);
}

void achievementBanner(Game& game) {
    game.enterTown();
    game.root().checkArchi(12);
    game.settle();
}

void savingFailed(Game& game) {
    game.enterTown();
    // An error in the log counts as a failure of the run, so the expected one is declared before
    // it can occur.
    game.outside.log.expectError("Cannot write");
    ++game.character().gold;
    // Must be a named object: it has to live until saveTown has run.
    const fakes::FullDisk disk(0);
    game.root().saveTown();
    game.settle();
}

void savingFailedOtherwise(Game& game) {
    game.enterTown();
    game.outside.log.expectError("Cannot finish writing");
    ++game.character().gold;
    fakes::SystemFaults disk(game.outside.saves.path());
    disk.failRenames(1000);
    game.root().saveTown();
    game.settle();
}

// The folder was removed, and another copy made its own at the path.
void savesTaken(Game& game) {
    game.enterTown();
    game.outside.log.expectError("Cannot write");
    std::filesystem::remove_all(game.outside.saves.path());
    game.outside.saves.write(fakes::folderLock, "");
    ++game.character().gold;
    game.root().saveTown();
    game.settle();
}

const Screens screens{
    {"core-loading", loadingScreen},
    {"core-menu", [](Game&) {}},
    {"core-language", languageChooser},
    {"core-announcements", announcements},
    {"core-achievement", achievementBanner},
    {"core-saving-failed", savingFailed},
    {"core-saving-failed-otherwise", savingFailedOtherwise},
    {"core-saves-taken", savesTaken},
};

}  // namespace
}  // namespace velkandrum::gallery
