#pragma once

#include "adventure/level/LevelObject.h"

namespace velkandrum {

/// A bar that rotates ("xoay") about one end. It has no body.
class MapXoayObject : public LevelObject {
public:
    /// Its kind.
    int mid = 0;
};

}  // namespace velkandrum
