/*
 * Takes an effect's animations from the cache and plays one on a new sprite under the parent,
 * whose destructor gives the use back.
 */
#include "world/animation/RunAnimation.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"

namespace {

/// Hands its effect back to the cache when it goes.
class SpecialEffectSprite : public Sprite {
public:
    explicit SpecialEffectSprite(std::string effectName) : effectName_(std::move(effectName)) {}
    ~SpecialEffectSprite() override { AnimationCache::getInstance()->releaseSpecislEffect(effectName_); }

private:
    std::string effectName_;
};

} // namespace

Sprite* runAnimation(Node* parent, const std::string& effectName, Vec2 position, int tag, int zOrder, int count,
                     int index, bool loop) {
    // Checked before the cache is asked, since only a sprite's destructor releases a use. With a
    // count of 2, index 0 or 1 passes.
    if (!parent || !ensure(index >= 0 && index < count))
        return nullptr;
    const AnimateList animations = AnimationCache::getInstance()->takeAnims({kAnimsSpecialEffect, effectName}, count);
    const auto sprite = make<SpecialEffectSprite>(effectName);
    sprite->setAnchor(kAnimationAnchor);
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder, tag);
    if (loop)
        sprite->runAction(engine::repeatForever(animations[index]));
    else
        sprite->runAction(engine::sequence({animations[index], engine::removeSelf()}));
    // The parent owns the sprite. Unless it loops, the pointer goes stale after one play if the
    // caller holds no reference.
    return sprite;
}
