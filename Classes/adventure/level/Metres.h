#pragma once

#include <box2d/b2_math.h>

#include "engine/base/Geometry.h"

namespace velkandrum {

/// Sprites are placed in level pixels, bodies in metres.
inline constexpr float pixelsPerMetre = 32;

inline b2Vec2 toMetres(engine::Vec2 pixels) {
    return {pixels.x / pixelsPerMetre, pixels.y / pixelsPerMetre};
}

inline engine::Vec2 toPixels(b2Vec2 metres) {
    return {metres.x * pixelsPerMetre, metres.y * pixelsPerMetre};
}

}  // namespace velkandrum
