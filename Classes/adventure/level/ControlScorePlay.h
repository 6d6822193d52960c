#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

class ControlHeartPlay;
class PlayerClass;

/// A level's coin counter. The number on screen catches up with the coins collected, one coin a step.
class ControlScorePlay {
public:
    // Both come before the first coin.
    void setPlayer(PlayerClass& state) { player = &state; }
    void setControlHeart(ControlHeartPlay& lives) { controlHeart = &lives; }

    /// Puts the counter on `node`, which owns it from then on.
    void addStarControl(Node& node);

    /// Collects coins. Landing exactly on a full thousand gives a life.
    void updateScore(int amount);
    void updateScoreStep();

private:
    ControlHeartPlay* controlHeart = nullptr;
    PlayerClass* player = nullptr;
    Label* scoreLabel = nullptr;
};

}  // namespace velkandrum
