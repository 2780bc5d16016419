/*
 * Works in a unit square, y up, laid over the sprite's picture. draw() cuts a sweep into triangles
 * between the midpoint and the square's edge, or takes one rectangle from barRegion().
 * PictureSpace gives each point its position and matching texture coordinate, so the picture is
 * cut off, not squeezed. The setters hold percentage and midpoint in the range this geometry
 * relies on.
 */
#include "render/ProgressTimer.h"

#include "render/Renderer.h"

#include <glm/common.hpp>

#include <array>

namespace engine {
namespace {

constexpr float kFullTurn = 2 * kPi;

/// Turns points of the unit square, y up, into vertices of a sprite's picture.
class PictureSpace {
public:
    explicit PictureSpace(const Sprite& sprite, ColorRGBA color)
        : area_(sprite.pictureArea()), uv_(sprite.pictureUv()), color_(color) {}

    Vertex at(Vec2 point) const {
        // v runs down while the point's y runs up, so y = 0 takes the far edge of the uv
        // rectangle.
        return {area_.origin() + point * area_.size().toVec2(), color_,
                Vec2(uv_.x + point.x * uv_.width, uv_.maxY() - point.y * uv_.height)};
    }

private:
    Rect area_;
    Rect uv_;
    ColorRGBA color_;
};

/// Where a ray from `center`, `angle` radians clockwise from straight up, leaves the unit square.
Vec2 edgePoint(Vec2 center, float angle) {
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // How far the ray goes on one axis before it meets the side it heads for; the nearer axis
    // decides. From (0.5, 0.5) at a quarter turn, x gives 0.5 and y, nearly parallel, infinity:
    // the ray leaves at (1, 0.5).
    const auto reach = [](float from, float step) {
        constexpr float kParallel = 1e-6F;
        return std::abs(step) < kParallel ? INFINITY : ((step > 0 ? 1 : 0) - from) / step;
    };
    return center + direction * std::min(reach(center.x, direction.x), reach(center.y, direction.y));
}

/// Draws a fan of triangles from straight up to `sweep` radians. A reversed one is the mirror image.
void drawSweep(const PictureSpace& picture, Vec2 center, float sweep, bool reversed, const Material& material) {
    const auto mirrored = [&](Vec2 point) { return reversed ? Vec2(1 - point.x, point.y) : point; };
    // Angles are always worked out clockwise: a reversed sweep mirrors the centre first and each
    // finished point back. The hub is taken before that, as it needs no mirroring.
    const Vertex hub = picture.at(center);
    center = mirrored(center);
    Vertex previous = picture.at(mirrored({center.x, 1}));
    const auto sweepTo = [&](Vec2 point) {
        const Vertex next = picture.at(mirrored(point));
        // The doubled last corner leaves the quad the area of one triangle.
        Renderer::instance().drawQuad({hub, previous, next, next}, material);
        previous = next;
    };
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const Vec2 ray = corner - center;
        // At 50 percent around the centre, the corners at 45 and 135 degrees are passed, those at
        // 225 and 315 are not, and edgePoint() ends the fan at (0.5, 0).
        const float fromUp = std::atan2(std::abs(ray.x), ray.y);
        if ((corner.x > 0 ? fromUp : kFullTurn - fromUp) < sweep)
            sweepTo(corner);
    }
    sweepTo(edgePoint(center, sweep));
}

uint8_t modulate(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / kOpaque);
}

} // namespace

Ref<ProgressTimer> ProgressTimer::create(Sprite* sprite, Type type) {
    return make<ProgressTimer>(sprite, type);
}

Ref<ProgressTimer> ProgressTimer::createBar(Sprite* sprite, bool fromLeft) {
    Ref<ProgressTimer> bar = create(sprite, Type::Bar);
    bar->setMidpoint({fromLeft ? 0 : 1, 0});
    return bar;
}

ProgressTimer::ProgressTimer(Sprite* sprite, Type type) : type_(type) {
    setAnchor(kAnchorCenter);
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->contentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = glm::clamp(midpoint, 0.0F, 1.0F);
}

Rect ProgressTimer::barRegion() const {
    // At 25 percent with rate (1, 0) the extent is (0.25, 1). Around midpoint x = 1 the bar would
    // start at 0.875; the clamp moves it to 0.75, inside the picture.
    const Vec2 extent = 1.0F - glm::clamp(barChangeRate_, 0.0F, 1.0F) * (1 - percentage_ / kFull);
    const Vec2 min = glm::clamp(midpoint_ - extent / 2.0F, Vec2(0), 1.0F - extent);
    return Rect::between(min, min + extent);
}

void ProgressTimer::draw() {
    if (!sprite_ || !sprite_->frame() || percentage_ == 0)
        return;
    const Color own = color();
    const Color lent = sprite_->color();
    const PictureSpace picture(*sprite_, {modulate(own.r, lent.r), modulate(own.g, lent.g), modulate(own.b, lent.b),
                                          modulate(opacity(), sprite_->opacity())});
    Material material = sprite_->material();
    if (shader())
        material.shader = shader();

    if (type_ == Type::Radial) {
        drawSweep(picture, midpoint_, percentage_ / kFull * kFullTurn, reversed_, material);
        return;
    }
    const Rect bar = barRegion();
    Renderer::instance().drawQuad({picture.at(bar.origin()), picture.at({bar.maxX(), bar.y}),
                                   picture.at({bar.x, bar.maxY()}), picture.at({bar.maxX(), bar.maxY()})},
                                  material);
}

} // namespace engine
