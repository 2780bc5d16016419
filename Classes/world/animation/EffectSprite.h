// A sprite that repeats an effect animation, and hands it back to the cache when it goes.
#pragma once

#include "render/Sprite.h"
#include "world/animation/AnimationTypes.h"

class EffectSprite : public engine::Sprite {
public:
    /// Repeats the first animation of the effect file `name`. Never null.
    static Ref<EffectSprite> create(const std::string& name, eAnimsType kind = kAnimsSinEffect);

    EffectSprite() { setAnchor(kAnimationAnchor); }
    ~EffectSprite() override;

    /// Replaces the effect that is playing, if any.
    void play(const std::string& name, eAnimsType kind = kAnimsSinEffect);

    const std::string& effectName() const { return use_.name; }

    /// Plays on, also if the clean-up of a map that it stood on has stopped it.
    void onEnter() override;

private:
    void handBack();

    AnimsUsed use_;
    Ref<engine::Action> loop_;
};
