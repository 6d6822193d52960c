#pragma once

#include "adventure/level/LevelObject.h"

namespace velkandrum {

/// A fireball. The hero's has a body and bounces; a monster's has a `speed` instead.
class MapFireObject : public LevelObject {
public:
    /// The body is made where the fireball stands.
    void setPhysic(b2World& world, float radius) {
        setCircle(world, radius, {.restitution = 0.8F, .gravityScale = 35});
    }

    /// Its life, for the play scene to count down.
    int value = 0;
    Vec2 speed;
};

}  // namespace velkandrum
