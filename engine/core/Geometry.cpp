/*
 * Derives a transformed rectangle's bounds and a transform's inverse directly from the two axis
 * vectors.
 */
#include "core/Geometry.h"

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    // Only negative parts move the corner: a quarter turn left of a 2 by 1 rectangle has up (-1,
    // 0), so the offset is (-1, 0).
    const Vec2 toLowestCorner(std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                              std::min(across.y, 0.0f) + std::min(up.y, 0.0f));
    return Rect::at(apply(rect.origin()) + toLowestCorner, size);
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e6f;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0)
        return {Vec2(), Vec2(), Vec2(kFarAway)};

    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes set above; the old origin then maps back to zero.
    result.origin = -result.applyToVector(origin);
    return result;
}

} // namespace engine
