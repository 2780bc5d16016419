/*
 * Puts one looping mark midway between two paired roles and keeps it until the pair is ended. The
 * manager enters the pair under both role ids, and the two entries share one mark, so either id
 * finds it. Dropping the second of them destroys the mark, whose destructor stops it and takes it
 * off the map. Hiding the marks leaves the pairs entered, so they can be shown again.
 */
#include "world/effects/ShuangXiuMgr.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"
#include "world/map/MapManager.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr auto kEffect = "shuangxiu";

bool practises(const Role* role) {
    return role && role->getAttribute(kAttrPractice) != 0;
}

// Adding comes first, since setPosition sets depth and opacity only on a sprite that has a parent.
void showMark(ShuangXiuAnim& mark) {
    mark.addToMap();
    mark.resetPosition();
    mark.run();
}

} // namespace

ShuangXiuAnim::ShuangXiuAnim() : sprite_(Sprite::create()) {
    sprite_->setAnchor(kAnimationAnchor);
}

ShuangXiuAnim::~ShuangXiuAnim() {
    stop();
    removeFromMap();
}

// The flag matches one taking from the cache with one release in stop, even when showAnim reaches
// the same mark through both entries.
void ShuangXiuAnim::run() {
    if (running_)
        return;
    const AnimateList animations = AnimationCache::getInstance()->takeAnims({kAnimsSinEffect, kEffect});
    sprite_->runAction(engine::repeatForever(animations.front()));
    running_ = true;
}

void ShuangXiuAnim::stop() {
    if (!running_)
        return;
    sprite_->stopAllActions();
    running_ = false;
    AnimationCache::getInstance()->releaseSinEffect(kEffect);
}

void ShuangXiuAnim::addToMap() {
    if (Node* map = MapManager::getInstance()->getMapNode(); map && !sprite_->parent())
        map->addChild(sprite_);
}

void ShuangXiuAnim::removeFromMap() {
    sprite_->removeFromParent();
}

void ShuangXiuAnim::setPosition(Vec2 position) {
    sprite_->setPosition(position);
    if (!sprite_->parent())
        return;
    const MapManager* maps = MapManager::getInstance();
    sprite_->setZOrder(maps->depthAt(position));
    sprite_->setOpacity(maps->isAlpha(position) ? kHalfTransparent : engine::kOpaque);
}

void ShuangXiuAnim::resetPosition() {
    setPosition(sprite_->position());
}

void ShuangXiuMgr::runAnimation(RoleId first, RoleId second) {
    RoleManager* roles = RoleManager::getInstance();
    const Role* firstRole = roles->findRole(first);
    const Role* secondRole = roles->findRole(second);
    if (!practises(firstRole) || !practises(secondRole) || pairings_.contains(first))
        return;
    // Frees the second role from an earlier pair: with 5 and 7 paired, a call for 3 and 5 drops
    // the entries of 5 and 7 before 3 and 5 are entered.
    stopAnimation(second);
    const auto mark = std::make_shared<ShuangXiuAnim>();
    pairings_[first] = {second, mark};
    pairings_[second] = {first, mark};
    mark->setPosition((firstRole->getPosition() + secondRole->getPosition()) / 2.0F);
    if (!roles->isOtherEffectHidden())
        showMark(*mark);
}

void ShuangXiuMgr::stopAnimation(RoleId role) {
    // The extracted entry outlives its place in the map, so the partner can still be read from it.
    if (const auto entry = pairings_.extract(role))
        pairings_.erase(entry.mapped().partner);
}

void ShuangXiuMgr::showAnim(bool show) {
    for (const auto& [role, pairing] : pairings_) {
        if (show) {
            showMark(*pairing.mark);
        } else {
            pairing.mark->removeFromMap();
            pairing.mark->stop();
        }
    }
}
