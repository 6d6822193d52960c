#pragma once

#include "adventure/level/LevelObject.h"
#include "adventure/level/PowerUp.h"

namespace velkandrum {

/// A block that the hero can bump from below.
class MapCubeObject : public LevelObject {
public:
    /// The kind that breaks. Every other is only emptied.
    static constexpr int brick = 1;

    /// The body is made where the block stands.
    void setPhysic(b2World& world, float half) { setBox(world, {half, half}, {.isDynamic = false}); }

    /// Its kind.
    int mid = 0;
    /// What it holds, and how many.
    PowerUp itid = PowerUp::None;
    int count = 0;
};

}  // namespace velkandrum
