// The action that plays an animation on a sprite. It can run before it has an animation, and then shows nothing.
#pragma once

#include "actions/Action.h"
#include "foundation/EngineNames.h"

class BSAnimation;

class BSAnimate : public engine::IntervalAction {
public:
    static Ref<BSAnimate> create() { return make<BSAnimate>(); }

    /// Plays the animation in half its own time.
    static Ref<BSAnimate> create(BSAnimation* animation);

    /// Takes the animation and its duration. False, and no change, for null.
    bool initWithAnimation(BSAnimation* animation);
    void setAnimation(BSAnimation* animation);
    BSAnimation* animation() const;

    /// Makes the action last `rate` times as long as its animation.
    void setSpeedRate(float rate);

    /// Speeds the action up if it would last longer.
    void limitDuration(float seconds);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

private:
    Ref<BSAnimation> animation_;
    Weak<Sprite> sprite_;
    size_t nextFrame_ = 0;
    float lastProgress_ = 0;
};
