// Points, sizes, rectangles and affine transforms. The origin is bottom left and y points up.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

inline bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// The unit vector along v; zero for a vector that has no direction.
inline Vec2 normalizedOrZero(Vec2 v) {
    const float length = glm::length(v);
    return length > 0 && std::isfinite(length) ? v / length : Vec2();
}

struct Size {
    float width = 0;
    float height = 0;

    Vec2 toVec2() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    bool empty() const { return !(width > 0 && height > 0); }

    /// The edges count as inside, here and in intersects().
    bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    bool intersects(const Rect& r) const { return x <= r.maxX() && r.x <= maxX() && y <= r.maxY() && r.y <= maxY(); }

    /// The area that both cover; empty when they are apart.
    Rect intersection(const Rect& r) const {
        const Vec2 min(std::max(x, r.x), std::max(y, r.y));
        const Vec2 max(std::min(maxX(), r.maxX()), std::min(maxY(), r.maxY()));
        return between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
    }

    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to x * xAxis + y * yAxis + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 applyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    /// A transform that flattens the plane has no inverse: its result maps every point far outside any node.
    Transform inverse() const;

    /// The transform that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace engine
