#pragma once

#include "engine/base/Geometry.h"

/// Every screen is laid out on one canvas, which the root stretches over the window.
namespace velkandrum::canvas {

inline constexpr engine::Size size{800, 480};
inline constexpr engine::Vec2 center = size.center();

/// Where a child of the root must stand to appear at `point`. The root is as large as the window and scales about
/// its centre by `scale`, which moves the canvas's origin away from its own.
constexpr engine::Vec2 inRoot(engine::Vec2 point, engine::Vec2 scale) {
    return point + engine::Vec2{center.x * scale.x, center.y * scale.y} - center;
}

}  // namespace velkandrum::canvas
