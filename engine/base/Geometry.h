#pragma once

#include <cmath>

namespace engine {

/// A point or an offset. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;

    /// Takes any mix of whole and real numbers, so that a layout reads `{20 + 85 * column, 96.5}`.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;

    template <class Width, class Height>
    constexpr Size(Width width, Height height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle, placed by its lower-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() && other.bottom() < top();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
