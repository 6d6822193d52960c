#pragma once

#include "adventure/level/LevelObject.h"
#include "core/FrameNames.h"

namespace velkandrum {

/// A checkpoint door. It has no body.
class MapDoorObject : public LevelObject {
public:
    void enable() {
        isenable = true;
        setPro(frames::openDoor);
    }

    /// The hero has reached it, and may come back here.
    bool isenable = false;
};

}  // namespace velkandrum
