#pragma once

#include "adventure/level/LevelObject.h"

namespace velkandrum {

/// A checkpoint door. It has no body.
class MapDoorObject : public LevelObject {
public:
    static constexpr std::string_view enabledFrame = "mapxuathien.png";
    static constexpr std::string_view disabledFrame = "mapxuathien_dis.png";

    void enable() {
        isenable = true;
        setPro(enabledFrame);
    }

    /// The hero has reached it, and may come back here.
    bool isenable = false;
};

}  // namespace velkandrum
