#pragma once

#include "adventure/level/LevelObject.h"

namespace velkandrum {

/// A coin ("xu"). It has no body.
class MapXuObject : public LevelObject {
public:
    static constexpr std::string_view coinFrame = "mapxu1_1.png";

    int value = 0;
    /// It has been taken.
    bool isget = false;
};

}  // namespace velkandrum
