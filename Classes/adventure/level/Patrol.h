#pragma once

#include "engine/base/Geometry.h"

namespace velkandrum {

/// The beat of a monster or a platform, along which the play scene moves it.
struct Patrol {
    engine::Vec2 startpos;
    /// How far it travels. It has a speed only along an axis whose range is above 0.
    int movex = 0;
    int movey = 0;
    float speedx = 0;
    float speedy = 0;
    /// It sets off towards smaller coordinates.
    bool isback = false;
};

}  // namespace velkandrum
