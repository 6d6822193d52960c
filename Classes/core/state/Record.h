#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace velkandrum {

/// The base of everything that a save file holds. A new record has every value 0, false or empty; its holders read
/// and change the values in place.
class Record : public engine::Sprite {
public:
    /// Shows that sprite-sheet frame.
    void setPro(const std::string& frame) { setFrame(frame); }

    /// Shows that sprite-sheet frame at (x, y).
    virtual void setPro(const std::string& frame, float x, float y) {
        setFrame(frame);
        setPosition({x, y});
    }
};

}  // namespace velkandrum
