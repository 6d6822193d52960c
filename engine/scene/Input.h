#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One finger, or the mouse. Points are in window coordinates, y up.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class Key { Back = 6 };

/// The keys that edit a line of text without typing into it.
enum class EditKey { Backspace, Return };

}  // namespace engine
