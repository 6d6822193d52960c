#pragma once

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/app/Engine.h"

namespace engine {

/// The upright box around something drawn, in whole window pixels, y up.
struct DrawnBox {
    long left = 0;
    long bottom = 0;
    long width = 0;
    long height = 0;

    friend bool operator==(const DrawnBox&, const DrawnBox&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DrawnBox& box) {
        return out << box.width << "x" << box.height << " at (" << box.left << ", " << box.bottom << ")";
    }
};

/// What the engine would draw now, back to front.
inline std::vector<DrawnBox> drawnBoxes(Engine& engine) {
    std::vector<DrawnBox> boxes;
    for (const DrawList::Quad& quad : engine.buildDrawList().quads()) {
        const Vec2 corner = quad[0].position;
        const Rect box = Transform{quad[1].position - corner, quad[3].position - corner, corner}.bounds({{}, {1, 1}});
        boxes.push_back({std::lround(box.left()), std::lround(engine.windowSize().height - box.top()),
                         std::lround(box.size.width), std::lround(box.size.height)});
    }
    return boxes;
}

}  // namespace engine
