// A role's life, attributes and look. Its plate, movement, telegrams and effects have files of their own.
#include "world/roles/Role.h"

#include "scene/Node.h"
#include "world/World.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/BSAnimate.h"
#include "world/display/HudHooks.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/plates/RoleHeadBloodUi.h"

namespace {

constexpr uint32_t kStateBits = 32;
constexpr int kDefaultBoundingH = 100;

/// The server's pace of attacks falls in a straight line as the attack speed rises: so many units at speed 0, fewer by
/// so many for each point of speed, and so many of them to a second.
constexpr double kAttackPaceAtNoSpeed = 3167.731;
constexpr double kAttackPacePerSpeed = 5.0;
constexpr double kAttackPacePerSecond = 1483.846;

// kAttrCount itself is refused, so the result of attributeOf() for a value that no attribute keeps
// can be passed on: reading it gives 0 and setting it does nothing.
bool isAttribute(eRoleAttribute index) {
    return index >= 0 && index < kAttrCount;
}

/// Whether the target portrait shows this role.
bool isTargeted(const Role& role) {
    return role.getId() == RoleManager::getInstance()->getSelectedRoleId();
}

} // namespace

Role::Role(eCreatureType kind) : node_(Node::create()), creatureType_(kind) {}

// Leaving the parent and cleaning up come first, so that node_ should then hold the last
// reference, which the check confirms. Whoever keeps a Ref to the node beyond the role's life
// trips it.
Role::~Role() {
    node_->removeFromParent();
    node_->cleanup();
    ensure(node_->referenceCount() == 1);
    releaseAllLoadAnim();
}

const CreatureRow& Role::getCreatureInfo() const {
    return RoleManager::getInstance()->getCreatureInfo(typeId_);
}

void Role::setLevel(int level, bool) {
    level_ = level;
    if (plate_)
        plate_->set_levels(level);
}

// A class out of range trips the check and counts as a male warrior, so that callers always get a
// type they can use as an index, as Player::chooseLook() does with its plain bodies.
RoleType Role::getRoleType() const {
    const int roleClass = attributes_[kAttrClass];
    if (!ensure(isRoleClass(roleClass)))
        return kWarriorMale;
    return roleTypeFor(roleClass, attributes_[kAttrSex]);
}

std::string Role::getHeadFrameName() const {
    const std::string& image = getCreatureInfo().headImage;
    return image.empty() ? image : RoleManager::getHeadFrameName(image, "MonsterIcon");
}

int Role::getAttribute(eRoleAttribute index) const {
    return isAttribute(index) ? attributes_[index] : 0;
}

void Role::setAttribute(eRoleAttribute index, int value) {
    if (!isAttribute(index))
        return;
    // The value is stored before the switch, because showHp() and showMp() read it back from
    // attributes_.
    attributes_[index] = value;
    switch (index) {
    case kAttrHp:
    case kAttrMaxHp:
        return showHp();
    case kAttrMp:
    case kAttrMaxMp:
        return showMp();
    case kAttrPkValue:
        return updateNameColor();
    case kAttrDead:
        return clearBuffIcon();
    case kAttrScale:
        return setScale(value);
    case kAttrPractice:
        return setInLove(value == 1);
    default:
        return;
    }
}

void Role::showHp() {
    if (plate_)
        plate_->setBlood(attributes_[kAttrHp], attributes_[kAttrMaxHp]);
    if (isTargeted(*this))
        hudHooks().target.onHpChanged(attributes_[kAttrHp], attributes_[kAttrMaxHp]);
}

void Role::showMp() {
    if (plate_)
        plate_->set_mp(attributes_[kAttrMp], attributes_[kAttrMaxMp]);
    if (isTargeted(*this))
        hudHooks().target.onMpChanged(attributes_[kAttrMp], attributes_[kAttrMaxMp]);
}

// Shifting a 32-bit mask by 32 or more is undefined, so such states read as off, and
// setRoleState() ignores them.
bool Role::getRoleState(EState state) const {
    return state < kStateBits && (stateMask_ >> state & 1U) != 0;
}

void Role::setRoleState(EState state, bool on) {
    if (state >= kStateBits)
        return;
    const uint32_t bit = 1U << state;
    // The mask changes before any telegram goes out, so a receiver that asks getRoleState() sees
    // the new state. The effects below run on every call, even if the bit already had that value.
    stateMask_ = on ? stateMask_ | bit : stateMask_ & ~bit;

    if (state == kStateDizzy) {
        tell(on ? kMsgDizzy : kMsgDizzyOver);
    } else if (state == kStateTied && on) {
        tie();
        setAttribute(kAttrWalkSpeed, 0);
    } else if (state == kStateTied) {
        unTie();
    }
}

// The look is loaded before the first state is taken, since that state may want to play an
// animation. The flag is cleared before loading, so a reload requested meanwhile is kept for the
// next update(). If takeFirstState() returns false, updateState() tries again each time.
void Role::start() {
    if (std::exchange(reloadDue_, false))
        loadAnimate();
    started_ = started_ || takeFirstState();
}

// Returns the role to the point before its first state, which the next start() or updateState()
// takes again. Pending timed messages are dropped, or an old kMsgAttackFinished could reach the
// new state. The mask is cleared without setRoleState(), so no kMsgDizzyOver is sent and the dizzy
// animation is stopped by hand.
void Role::restart() {
    node_->stopAllActions();
    stopAni();
    stopDizzyAnim();
    clearRoleColor();
    timedMessages_.clear();
    stateMask_ = 0;
    moved_ = false;
    started_ = false;
    if (fsm_)
        fsm_->setCurrentState(nullptr);
}

void Role::updateState(float seconds) {
    started_ = started_ || takeFirstState();
    if (fsm_)
        fsm_->Update(seconds);
    updateRealPosition();
}

void Role::update(float seconds) {
    // A due look is loaded before the messages are sent, so that an animation started by one of
    // them comes from the new files.
    if (std::exchange(reloadDue_, false))
        loadAnimate();
    if (!timedMessages_.empty())
        sendDueMessages(seconds);
    if (attackedMode_) {
        attackedSecondsLeft_ -= seconds;
        if (attackedSecondsLeft_ < 0)
            setAttackedMode(false);
    }
}

AnimateList Role::takeAnimations(eAnimsType kind, const std::string& file, int count) {
    AnimationCache* cache = AnimationCache::getInstance();
    AnimateList animations;
    // The defaults are laid out first and stay in place when the part has no file.
    // Player::playOnce() indexes the lists of hidden parts too, so an empty list would not do.
    cache->createDefList(count, animations);
    if (!file.empty()) {
        cache->getAnims(kind, file, animations);
        // Each file taken is noted here, because releaseAllLoadAnim() hands back to the cache just
        // what this list holds.
        loadedAnimations_.push_back({kind, file});
    }
    return animations;
}

void Role::releaseAllLoadAnim() {
    AnimationCache::getInstance()->releaseAnims(loadedAnimations_);
}

// No animation has this index, so Player::repeatAction() starts afresh even for the same action
// and facing. kNoAnimation would not serve, as Player::stopAni() would then return without
// stopping the old look's actions.
void Role::invalidateAnimation() {
    constexpr int kUnknownAnimation = 1000;
    currentAnimation_ = kUnknownAnimation;
}

// Speed 0 gives 3167.731 / 1483.846, about 2.13 s, and speed 100 gives 2667.731 / 1483.846, about
// 1.80 s. Player::runAttrackAni() limits its animations to this.
float Role::longestAttackSeconds() const {
    const double pace = kAttackPaceAtNoSpeed - kAttackPacePerSpeed * attributes_[kAttrAttackSpeed];
    return static_cast<float>(pace / kAttackPacePerSecond);
}

Node* Role::getNode() const {
    return node_;
}

void Role::setVisiable(bool visible) {
    node_->setVisible(visible);
}

void Role::setRoleScale(float scale) {
    node_->setScale(scale);
}

// A row's height of 150 at half of kNormalScale gives 75. A role without a valid row counts as 100
// high before scaling.
float Role::getBoundingH() const {
    const CreatureRow& row = getCreatureInfo();
    const int height = row.isValid() ? row.boundingH : kDefaultBoundingH;
    return static_cast<float>(height) * static_cast<float>(attributes_[kAttrScale]) / kNormalScale;
}
