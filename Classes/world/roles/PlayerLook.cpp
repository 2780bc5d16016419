// A player's three sprites, their animation files, and the animations that they play together.
#include "actions/Actions.h"
#include "foundation/Random.h"
#include "foundation/audio/AudioPlayer.h"
#include "render/Sprite.h"
#include "world/animation/BSAnimate.h"
#include "world/animation/Direction.h"
#include "world/roles/Player.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"

namespace {

// A player's files hold each action once for every drawn facing.
constexpr int kActionStand = 0;
constexpr int kActionRun = 1;
constexpr int kActionDead = 2;
constexpr int kFirstAttackAction = 4;
constexpr int kAttackActions = 3;

/// How long a skill without an animation holds the player up.
constexpr float kUnanimatedAttackSeconds = 0.1F;

// Until their animations say otherwise, weapon and wings are behind the body.
constexpr int kZWing = 2;
constexpr int kZWeapon = 3;

/// By ePlayerDisplayAttr.
constexpr std::array kFileKinds{kAnimsPlayer, kAnimsWing, kAnimsWeapon};

/// By RoleType.
constexpr std::array kPlainBodies{"zhannan1", "zhannv1", "fanan1", "fanv1", "cinan1", "cinv1"};

bool isAttackAction(int type) {
    return type >= 0 && type < kAttackActions;
}

/// One of the skill's two actions, by chance if it has both.
int chooseVariant(const SkillAttackLook& skill) {
    if (isAttackAction(skill.animIdx1))
        return isAttackAction(skill.animIdx2) ? randomBelow(2) : 0;
    return isAttackAction(skill.animIdx2) ? 1 : Role::kNoAttackVariant;
}

} // namespace

void Player::initFsm() {
    createFigure();
    parts_[kDisplayBody].sprite = body_;
    for (const auto& [part, z] : {std::pair{kDisplayWeapon, kZWeapon}, {kDisplayWing, kZWing}}) {
        parts_[part].sprite = Sprite::create();
        container_->addChild(parts_[part].sprite, z);
    }
    setScale(getAttribute(kAttrScale));
    fsm_ = std::make_unique<StateMachine<Role>>(this);
}

void Player::setDisplayAttr(ePlayerDisplayAttr part, uint32_t value) {
    if (part >= kDisplayCount)
        return;
    if (part == kDisplayBody)
        setTypeId(value);
    parts_[part].displayId = RoleManager::getDisplayId(value, getAttribute(kAttrSex), getAttribute(kAttrClass));
}

uint32_t Player::getDisplayAttr(ePlayerDisplayAttr part) const {
    return part < kDisplayCount ? parts_[part].displayId : kNoId;
}

void Player::loadAnimate() {
    if (!body_)
        return;
    releaseAllLoadAnim();
    const std::array<std::string, kDisplayCount> files = chooseLook();
    if (displayBuffs_.empty())
        applyDisplayColors();
    showCloak(wantsCloak());
    for (size_t i = 0; i < parts_.size(); ++i) {
        parts_[i].animations = takeAnimations(kFileKinds[i], files[i], kPlayerAnimationCount);
        parts_[i].loops.clear();
        parts_[i].sprite->setVisible(!files[i].empty());
    }
    // Also a state that refuses the telegram must not take the old look's animation for the one to play next.
    invalidateAnimation();
    tell(kMsgUpdateDisplay);
    lookLoaded_ = true;
}

/// The animation file of each part; empty for a part that is not shown.
std::array<std::string, kDisplayCount> Player::chooseLook() {
    const int roleClass = getAttribute(kAttrClass);
    const bool hasClass = isRoleClass(roleClass);
    if (!displayBuffs_.empty())
        return {displayBuffs_.back().look + (hasClass ? std::to_string(roleClass - kClassWarrior) : "")};

    std::array<std::string, kDisplayCount> files;
    for (size_t i = 0; i < parts_.size(); ++i)
        files[i] = RoleManager::getInstance()->getDisplayData(parts_[i].displayId).animationFile;
    if (files[kDisplayBody].empty() && hasClass)
        files[kDisplayBody] = kPlainBodies[getRoleType()];
    return files;
}

void Player::applyDisplayColors() {
    for (const Part& part : parts_)
        part.sprite->setColor(RoleManager::getInstance()->getDisplayData(part.displayId).color);
}

void Player::setRoleColor(Color color) {
    if (!body_)
        return;
    for (const Part& part : parts_)
        part.sprite->setColor(color);
}

void Player::clearRoleColor() {
    if (!body_)
        return;
    if (getAttribute(kAttrRiding) != 0)
        body_->setColor(engine::kWhite);
    else
        applyDisplayColors();
}

int Player::getRoleDir() const {
    return getOctDir(getDirection());
}

/// Mirrors the sprites as the facing needs, and returns the index of the action's animation for that facing.
int Player::turnTo(int action) {
    const eOctDir facing = getOctDir(getDirection());
    flipOctDirSprite(facing, {body_, parts_[kDisplayWing].sprite, parts_[kDisplayWeapon].sprite});
    return action * kDrawnOctDirs + flipOctDir(facing);
}

void Player::repeatAction(int action) {
    if (!lookLoaded_)
        return;
    const int index = turnTo(action);
    if (index == currentAnimation_)
        return;
    stopAni();
    currentAnimation_ = index;
    for (Part& part : parts_) {
        if (part.sprite->isVisible())
            part.sprite->runAction(part.loops.of(part.animations, index));
    }
}

void Player::playOnce(int index) {
    stopAni();
    currentAnimation_ = index;
    for (const Part& part : parts_)
        part.sprite->runAction(part.animations[index]);
}

void Player::runStandAni() {
    repeatAction(kActionStand);
}

void Player::runRunAni() {
    repeatAction(kActionRun);
}

void Player::runDeadAni(bool) {
    if (!lookLoaded_)
        return;
    const int index = turnTo(kActionDead);
    if (index == currentAnimation_)
        return;
    stopMove();
    playOnce(index);
}

int Player::runAttrackAni(uint32_t skillId) {
    if (!lookLoaded_)
        return kNoAttackVariant;
    const SkillAttackLook skill = roleHooks().getSkillInfo(skillId);
    const int variant = chooseVariant(skill);
    if (variant == kNoAttackVariant) {
        timedMessages_[kMsgAttackFinished] = kUnanimatedAttackSeconds;
        return variant;
    }

    const int index = turnTo(kFirstAttackAction + (variant == 0 ? skill.animIdx1 : skill.animIdx2));
    for (const Part& part : parts_)
        part.animations[index]->limitDuration(longestAttackSeconds());
    playOnce(index);
    timedMessages_[kMsgAttackFinished] = parts_[kDisplayBody].animations[index]->duration();
    if (const std::string& sound = variant == 0 ? skill.music1 : skill.music2; !sound.empty())
        AudioPlayer::getSigletonPtr()->playerEffect(sound);
    return variant;
}

void Player::stopAni() {
    if (!body_ || std::exchange(currentAnimation_, kNoAnimation) == kNoAnimation)
        return;
    for (const Part& part : parts_)
        part.sprite->stopAllActions();
}
