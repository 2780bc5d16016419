/*
 * Repeats one cached animation, where loop_ is set exactly while a use of the cache entry in use_
 * is owed back.
 */
#include "world/animation/EffectSprite.h"

#include "actions/Actions.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"

Ref<EffectSprite> EffectSprite::create(const std::string& name, eAnimsType kind) {
    Ref<EffectSprite> sprite = make<EffectSprite>();
    sprite->play(name, kind);
    return sprite;
}

EffectSprite::~EffectSprite() {
    handBack();
}

void EffectSprite::play(const std::string& name, eAnimsType kind) {
    // Must come before use_ changes, because the release needs the old kind and name.
    handBack();
    use_ = {kind, name};
    loop_ = engine::repeatForever(AnimationCache::getInstance()->takeAnims(use_).front());
    runAction(loop_);
}

void EffectSprite::onEnter() {
    Sprite::onEnter();
    // An action that still has a target is running, and must not be started twice.
    if (loop_ && !loop_->target())
        runAction(loop_);
}

void EffectSprite::handBack() {
    if (!loop_)
        return;
    stopAction(loop_);
    loop_.reset();
    AnimationCache::getInstance()->releaseAnims(use_.kind, use_.name);
}
