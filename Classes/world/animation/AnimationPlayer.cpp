/*
 * Takes an effect's animation from the cache, runs it on a new sprite under the given node, and
 * notes the sprite, the cache use and the time left. The update counts that time down, then
 * removes the sprite and hands the use back, so each effect started here is released once. An
 * effect can start while its picture is loading, because the cache sets the action's duration at
 * once.
 */
#include "world/animation/AnimationPlayer.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"
#include "world/map/MapManager.h"

AnimationPlayer* AnimationPlayer::getInstance() {
    return &singleton<AnimationPlayer>();
}

void AnimationPlayer::runAnimation(Node* node, const std::string& name, Vec2 position, int z, float delay,
                                   float duration, bool repeat, bool fiveDirections, eOctDir direction) {
    if (name.empty() || !ensure(node) || !ensure(!repeat || duration > 0))
        return;
    // The index is the drawn facing that stands in for the direction. If it differs from the
    // direction, the sprite is mirrored below.
    const int index = fiveDirections ? flipOctDir(direction) : 0;
    if (index < 0 || index >= kDrawnOctDirs)
        return;

    // The cache pairs actions with animations by position, so index 2 needs three actions, of
    // which only the last is kept.
    const AnimsUsed use{fiveDirections ? kAnimsOctEffect : kAnimsSinEffect, name};
    const Ref<BSAnimate> animate = AnimationCache::getInstance()->takeAnims(use, index + 1).back();
    const Ref<Sprite> sprite = Sprite::create();
    flipSprites({sprite}, fiveDirections && index != direction);
    sprite->setPosition(position);
    sprite->setOpacity(MapManager::getInstance()->isAlpha(position) ? kHalfTransparent : engine::kOpaque);
    node->addChild(sprite, z == kKeepZOrder ? sprite->zOrder() : z);

    const Ref<engine::Action> play = repeat ? engine::repeatForever(animate) : Ref<engine::Action>(animate);
    if (delay > 0)
        sprite->runAction(
            engine::sequence({engine::delay(delay), engine::call([play](Node* target) { target->runAction(play); })}));
    else
        sprite->runAction(play);
    // A given duration counts from now and includes the delay. Without one, a delay of 0.5 and an
    // animation of 1 second give 1.5; the default delay of -1 counts as 0.
    playing_.push_back({sprite, use, duration > 0 ? duration : std::max(delay, 0.0F) + animate->duration()});
}

void AnimationPlayer::update(float seconds) {
    for (Playing& effect : playing_) {
        effect.secondsLeft -= seconds;
        if (effect.secondsLeft < 0) {
            effect.sprite->removeFromParent();
            AnimationCache::getInstance()->releaseAnims(effect.use.kind, effect.use.name);
        }
    }
    // The test must match the one in the loop, or an effect would be released twice or dropped
    // without a release.
    std::erase_if(playing_, [](const Playing& effect) { return effect.secondsLeft < 0; });
}
