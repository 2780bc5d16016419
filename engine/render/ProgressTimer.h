// Shows a percentage of a sprite's picture, as a bar or as a clock-like sweep. Anchored at its centre.
#pragma once

#include "render/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static constexpr float kFull = 100;

    /// Starts at 0 percent with the sprite's size. The sprite lends its picture, colour and opacity, and is no child.
    static Ref<ProgressTimer> create(Sprite* sprite, Type type = Type::Radial);
    /// A horizontal bar that grows from the left or from the right.
    static Ref<ProgressTimer> createBar(Sprite* sprite, bool fromLeft = true);

    explicit ProgressTimer(Sprite* sprite = nullptr, Type type = Type::Radial);

    Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* sprite);

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }

    float percentage() const { return percentage_; }
    /// Held to 0..100; not-a-number counts as 0.
    void setPercentage(float percentage);

    /// A sweep starts at twelve o'clock and runs clockwise, unless it is reversed.
    void setReversed(bool reversed) { reversed_ = reversed; }
    /// What a sweep turns around and a bar grows from, 0..1 in the picture. The default is the centre.
    void setMidpoint(Vec2 midpoint);
    /// How much of each side of a bar follows the percentage: (1, 0), the default, changes only its width.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }

    void draw() override;

private:
    Rect barRegion() const;

    Ref<Sprite> sprite_;
    Type type_;
    float percentage_ = 0;
    bool reversed_ = false;
    Vec2 midpoint_{0.5F, 0.5F};
    Vec2 barChangeRate_{1, 0};
};

} // namespace engine
