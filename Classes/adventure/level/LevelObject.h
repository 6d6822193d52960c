#pragma once

#include "adventure/level/Bodies.h"
#include "core/EngineNames.h"

namespace velkandrum {

/// The base of the things that people a level. `MapClassPlay` makes them and fills their members for the play scene.
class LevelObject : public Sprite {
public:
    void setPro(std::string_view frame) { setFrame(frame); }

    /// Belongs to the level's world, and has this object as its user data. Null for an object that has none, has been
    /// removed or has outlived its level.
    b2Body* body = nullptr;

protected:
    void setBox(b2World& world, Size half, const BodyTraits& traits) {
        body = addBox(world, this, position(), half, traits);
    }

    void setCircle(b2World& world, float radius, const BodyTraits& traits) {
        body = addCircle(world, this, position(), radius, traits);
    }
};

}  // namespace velkandrum
