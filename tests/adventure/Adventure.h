#pragma once

#include "adventure/Stages.h"
#include "tests/support/Game.h"
#include "town/city.h"

/// Steps that the adventure's tests and pictures share.
namespace velkandrum::adventure {

/// Calls one of the town's openers, as the button that the town lacks would.
inline void open(Game& game, void (city::*opener)()) {
    (game.find<city>()->*opener)();
    game.settle();
}

inline void openDuel(Game& game) {
    open(game, &city::cityCupCallback);
    game.tapButton(Text::Duel);
}

struct Outcome {
    int mode = PlayMode::stage;
    int stage = arenaStage;
    bool isWon = true;
    int stars = 3;
    int exp = 0;
    int gold = 0;
};

/// Leaves the game's state as a level with that outcome would.
inline void setOutcome(PlayerClass& player, const Outcome& outcome) {
    player.playmode = outcome.mode;
    player.selectid = outcome.stage;
    player.isflipbuild = outcome.isWon;
    player.playstar = outcome.stars;
    player.playexp = outcome.exp;
    player.playgold = outcome.gold;
}

}  // namespace velkandrum::adventure
