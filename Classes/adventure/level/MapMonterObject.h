#pragma once

#include "adventure/level/LevelObject.h"
#include "adventure/level/Patrol.h"

namespace velkandrum {

/// A monster ("monter"): a clear sprite that carries a figure. It has no body.
class MapMonterObject : public LevelObject, public Patrol {
public:
    /// Its kind.
    int mid = 0;
    int hp = 0;
    Figure* animation = nullptr;
};

}  // namespace velkandrum
