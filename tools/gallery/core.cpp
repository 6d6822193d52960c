#include "app/GameControl.h"
#include "core/FrameNames.h"
#include "tests/support/FullDisk.h"
#include "tools/gallery/Gallery.h"

namespace velkandrum::gallery {
namespace {

void loadingScreen(Game& game) {
    game.launch();
    game.wait(0.8F);
}

void languageChooser(Game& game) {
    game.tapButton(game.player().isVietnamese() ? frames::vietnameseButton : frames::englishButton);
}

void announcements(Game& game) {
    game.enterTown();
    AppDelegate::reportPurchase(1);
    for (int good = 1; good <= 7; ++good) game.root().setHoGet(good, 3 * good, good, 7);
}

void achievementBanner(Game& game) {
    game.enterTown();
    game.root().checkArchi(12);
    game.settle();
}

void savingFailed(Game& game) {
    game.enterTown();
    game.outside.log.expectError("Cannot write");
    ++game.character().gold;
    const fakes::FullDisk disk(0);
    game.root().saveTown();
    game.settle();
}

const Screens screens{
    {"core-loading", loadingScreen},         {"core-menu", [](Game&) {}},
    {"core-language", languageChooser},      {"core-announcements", announcements},
    {"core-achievement", achievementBanner}, {"core-saving-failed", savingFailed},
};

}  // namespace
}  // namespace velkandrum::gallery
