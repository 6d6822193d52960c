#pragma once

#include <array>
#include <vector>

#include "adventure/Stages.h"
#include "engine/Forward.h"

/// What a finished level does to the game's state. Each rule reads the level's outcome from `PlayerClass`.
namespace velkandrum {

class ItemObjectOpen;

struct StageReward {
    /// Null when nothing was granted.
    const ItemObjectOpen* item = nullptr;
    int amount = 0;
};

using StageRewards = std::array<StageReward, stagesPerWorld>;

bool hasWon(const PlayerClass& player);

/// Opens the next stage after a first win, notes the stars, and rolls for each of the world's items.
/// A stage whose world has no record grants nothing.
StageRewards applyStageResult(PlayerClass& player, engine::Random& random);

/// Settles the cups at stake, and makes a new rival due.
void applyDuelResult(PlayerClass& player);

/// A win leaves a gift and brings on the next boss. A loss takes away a gift not yet claimed.
void applyBossResult(PlayerClass& player);

/// Pays the level's experience and gold, and the goods' own experience. True when the character has gained a level.
bool applyEarnings(PlayerClass& player);

/// The ids of the achievements that the result fulfils.
std::vector<int> achievementsOfResult(const PlayerClass& player);

}  // namespace velkandrum
