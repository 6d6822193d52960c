#pragma once

#include "adventure/level/LevelObject.h"

namespace velkandrum {

/// The hero: a clear sprite that carries a figure.
class MapHeroObject : public LevelObject {
public:
    /// The body is made where the hero stands.
    void setPhysic(b2World& world, float radius) { setCircle(world, radius, {.gravityScale = 6}); }

    Figure* animation = nullptr;
    bool ismove = false;      ///< A move button is held.
    bool isleft = false;      ///< The way of the last move.
    bool isjump = false;      ///< A jump is under way.
    bool ishitcube = false;   ///< This jump has bumped a block.
    bool isjumpmove = false;  ///< This jump began with a run-up.
    bool isbig = false;
    int bullets = 0;     ///< Fireballs left.
    int shield = 0;      ///< Shield charges left.
    bool isdie = false;  ///< From the death until the respawn.
};

}  // namespace velkandrum
