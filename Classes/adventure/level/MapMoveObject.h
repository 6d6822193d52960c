#pragma once

#include "adventure/level/LevelObject.h"
#include "adventure/level/Patrol.h"

namespace velkandrum {

/// A moving platform.
class MapMoveObject : public LevelObject, public Patrol {
public:
    /// The body is made where the platform stands. It falls unless the play scene holds it up.
    void setPhysic(b2World& world, Size half) { setBox(world, half, {.density = 0}); }

    /// Its kind.
    int mid = 0;
};

}  // namespace velkandrum
