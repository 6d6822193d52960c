/*
 * Makes the Box2D bodies of a level. addBox and addCircle turn pixel sizes into a shape in metres
 * and share addBody, which converts the position, stores the owner's address and attaches the
 * fixture. ownerOf reads that address back, which leads from a body to its game object.
 */
#include "adventure/level/Bodies.h"

#include <bit>
#include <cstdint>

#include <box2d/box2d.h>

#include "adventure/level/Metres.h"

namespace velkandrum {
namespace {

// The shape may be a local of the caller, because CreateFixture clones it. Box2D makes no bodies
// while the world is locked, so this must not run during a step.
b2Body* addBody(b2World& world, const void* owner, engine::Vec2 position, const b2Shape& shape,
                const BodyTraits& traits) {
    b2BodyDef definition;
    definition.type = traits.isDynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(position);
    definition.gravityScale = traits.gravityScale;
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(owner);
    b2Body* body = world.CreateBody(&definition);

    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = traits.density;
    fixture.friction = 0;
    fixture.restitution = traits.restitution;
    body->CreateFixture(&fixture);

    // Box2D would leave a dynamic body of no density without mass, and no force could move it.
    if (traits.isDynamic && body->GetMass() == 0) {
        // With no rotational inertia, contacts cannot set such a body spinning.
        const b2MassData unitMass{.mass = 1, .center = {0, 0}, .I = 0};
        body->SetMassData(&unitMass);
    }
    return body;
}

}  // namespace

b2Body* addBox(b2World& world, const void* owner, engine::Vec2 position, engine::Size half, const BodyTraits& traits) {
    b2PolygonShape box;
    box.SetAsBox(half.width / pixelsPerMetre, half.height / pixelsPerMetre);
    return addBody(world, owner, position, box, traits);
}

b2Body* addCircle(b2World& world, const void* owner, engine::Vec2 position, float radius, const BodyTraits& traits) {
    b2CircleShape circle;
    circle.m_radius = radius / pixelsPerMetre;
    return addBody(world, owner, position, circle, traits);
}

void* ownerOf(b2Body& body) {
    return std::bit_cast<void*>(body.GetUserData().pointer);
}

}  // namespace velkandrum
