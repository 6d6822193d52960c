#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace engine {

/// Maps the points of one space into another: where its two unit axes and its origin lie there.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        constexpr float radiansPerDegree = 0.017453292F;
        const float sine = std::sin(degrees * radiansPerDegree);
        const float cosine = std::cos(degrees * radiansPerDegree);
        return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
    }

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }

    /// The smallest upright rectangle around the mapped `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 across = xAxis * rect.size.width;
        const Vec2 up = yAxis * rect.size.height;
        const Vec2 reach{std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
                         std::min(across.y, 0.0F) + std::min(up.y, 0.0F)};
        return {apply(rect.origin) + reach, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
    }

    /// A space that is scaled to nothing has no way back: every point then maps to one far away.
    constexpr Transform inverse() const {
        constexpr float farAway = -1e6F;
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {{}, {}, {farAway, farAway}};
        Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        back.origin = back.applyToOffset(origin) * -1;
        return back;
    }

    /// Applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToOffset(inner.xAxis), outer.applyToOffset(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace engine
