/*
 * Brings the game to the screens of the adventure: maps, bosses, cups, the duel and the results.
 * Each function starts from the menu, sets the player's progress and then opens the dialog or
 * scene, so that it opens with those values. The table at the end registers the functions by name
 * while the program starts.
 */
#include "tests/adventure/Adventure.h"

#include "core/FrameNames.h"
#include "tests/support/PlayScene.h"
#include "tools/gallery/Gallery.h"

namespace velkandrum::gallery {
namespace {

using namespace adventure;

void worldMap(Game& game) {
    game.enterTown();
    game.character().vuotaiid = 14;
    // Falling star counts put three, two, one and no stars into one picture.
    game.player().worlds[2]->star = {3, 2, 1, 0, 0};
    open(game, &city::cityVuotaiCallback);
}

void world(Game& game) {
    worldMap(game);
    game.tapButton(frames::currentWorld);
}

void boss(Game& game, int number) {
    game.enterTown();
    game.character().votanid = number;
    // Boss 1 is shown without the gift flag, any later number with it.
    game.character().isbossgift = number > 1;
    open(game, &city::cityVotanCallback);
}

void cups(Game& game) {
    game.enterTown();
    game.character().thecup = 300;
    open(game, &city::cityCupCallback);
}

void duel(Game& game) {
    game.enterTown({.level = 42});
    openDuel(game);
    game.wait(1);
}

void result(Game& game, const Outcome& outcome) {
    PlayScene& scene = PlayScene::open(game);
    game.wait(2);
    game.character().lv = 23;
    game.character().exp = 15'000;
    game.character().attacklosecup = 12;
    // Fixed draws make the result come out alike on every run; they must be in place before
    // showResult.
    game.outside.random.script({0, 0, 1, 0, 0.9F, 0.9F, 1, 0, 0});
    setOutcome(game.player(), outcome);
    scene.showResult();
    game.wait(1.5F);
}

const Screens screens{
    {"adventure-map", worldMap},
    {"adventure-world", world},
    {"adventure-boss-first", [](Game& game) { boss(game, 1); }},
    {"adventure-boss-late", [](Game& game) { boss(game, 112); }},
    {"adventure-cups", cups},
    {"adventure-duel", duel},
    {"adventure-result-won", [](Game& game) { result(game, {.stage = 1, .stars = 2, .exp = 8500, .gold = 1250}); }},
    {"adventure-result-lost", [](Game& game) { result(game, {.mode = PlayMode::duel, .isWon = false, .stars = 0}); }},
};

}  // namespace
}  // namespace velkandrum::gallery
