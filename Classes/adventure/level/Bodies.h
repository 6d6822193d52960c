#pragma once

#include "engine/base/Geometry.h"

class b2Body;
class b2World;

namespace velkandrum {

/// What sets one body of a level apart from another. None has friction.
struct BodyTraits {
    bool isDynamic = true;
    float density = 1;
    float restitution = 0;
    float gravityScale = 1;
};

// These add a body of one fixture, centred on `position`, with `owner` as its user data. Measures are level pixels.
b2Body* addBox(b2World& world, const void* owner, engine::Vec2 position, engine::Size half, const BodyTraits& traits);
b2Body* addCircle(b2World& world, const void* owner, engine::Vec2 position, float radius, const BodyTraits& traits);

void* ownerOf(b2Body& body);

}  // namespace velkandrum
