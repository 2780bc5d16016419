/*
 * Carries one map node through repeated plays: addToMap attaches it hidden, startOn shows it at a
 * role, and playOnce or hide puts it out of sight again. In between, update moves it along with
 * the role if follows_ is set. Files taken through takeAnimations are noted in uses_, from which
 * the destructor hands them back.
 */
#include "combat/effects/SkillEffect.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"
#include "world/map/MapManager.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr uint8_t kEffectOpacity = 225;

} // namespace

SkillEffect::SkillEffect() : node_(Sprite::create()) {
    node_->setAnchor(kAnimationAnchor);
}

SkillEffect::~SkillEffect() {
    node_->removeFromParent();
    AnimationCache::getInstance()->releaseAnims(uses_);
}

Sprite* SkillEffect::node() const {
    return node_;
}

// A role that is no longer found leaves the node where it last stood. A hidden node is not moved,
// since startOn places it afresh.
void SkillEffect::update(float) {
    if (!follows_ || followedId_ == kNoId || !node_->isVisible())
        return;
    if (const Role* role = RoleManager::getInstance()->findRole(followedId_))
        setPosition(role->getPosition());
}

void SkillEffect::setPosition(Vec2 point) {
    const MapManager* map = MapManager::getInstance();
    node_->setPosition(point);
    // Without a map, addToMap leaves the node unattached, and there are no siblings to sort it
    // among.
    if (node_->parent())
        node_->setZOrder(map->depthAt(point));
    node_->setOpacity(map->isAlpha(point) ? kHalfTransparent : kEffectOpacity);
}

void SkillEffect::addToMap() {
    node_->setVisible(false);
    if (Node* map = MapManager::getInstance()->getMapNode())
        map->addChild(node_);
}

AnimateList SkillEffect::takeAnimations(eAnimsType kind, const std::string& file, int count) {
    return AnimationCache::getInstance()->takeAnims(uses_.emplace_back(AnimsUsed{kind, file}), count);
}

// Looks the role up before touching the node, so an unknown one leaves the current play as it is.
const Role* SkillEffect::startOn(RoleId roleId) {
    const Role* role = roleId == kNoId ? nullptr : RoleManager::getInstance()->findRole(roleId);
    if (!role)
        return nullptr;
    followedId_ = roleId;
    node_->stopAllActions();
    // Or the last picture of the previous play would show until the animation's first step.
    node_->setFrame(nullptr);
    node_->setVisible(true);
    setPosition(role->getPosition());
    return role;
}

void SkillEffect::playOnce(BSAnimate* animation) {
    node_->runAction(engine::sequence({animation, engine::hide()}));
}

void SkillEffect::hide() {
    node_->stopAllActions();
    node_->setVisible(false);
}
