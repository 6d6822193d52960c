#pragma once

#include <string>

namespace velkandrum {

class PlayerClass;
class WorldObject;

/// The values of `PlayerClass::playmode`.
struct PlayMode {
    static constexpr int stage = 1;
    static constexpr int duel = 2;
    static constexpr int boss = 5;
};

// Stages and worlds both count from 1, and stage numbers run on from one world to the next.

inline constexpr int stagesPerWorld = 5;
inline constexpr int maxStars = 3;

/// The stage number under which duels and boss fights are played.
inline constexpr int arenaStage = 25;

constexpr int worldOf(int stage) {
    return (stage - 1) / stagesPerWorld + 1;
}

constexpr int firstStageOf(int world) {
    return (world - 1) * stagesPerWorld + 1;
}

/// The first world ("vuot ai": passing the stages) with that id; null for 0 or when there is none.
WorldObject* getVuotaiById(const PlayerClass& player, int id);

namespace frames {

/// The companion ("dong hanh") whose look tells how many stars a stage has earned.
std::string ofCompanion(int stars);

}  // namespace frames
}  // namespace velkandrum
