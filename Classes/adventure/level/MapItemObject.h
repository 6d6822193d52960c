#pragma once

#include "adventure/level/LevelObject.h"
#include "adventure/level/PowerUp.h"

namespace velkandrum {

/// A power-up on the map. Only `PowerUp::Growth` has a body.
class MapItemObject : public LevelObject {
public:
    /// The body is made where the power-up stands.
    void setPhysic(b2World& world, float radius) { setCircle(world, radius, {.restitution = 0.5F, .gravityScale = 5}); }

    PowerUp itid = PowerUp::None;
    /// Its life, for the play scene to count down.
    int time = 0;
};

}  // namespace velkandrum
