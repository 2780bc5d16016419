// How the local player walks and attacks. What the server tells only its owner is in LocalPlayerRecords.cpp.
#include "world/roles/LocalPlayer.h"

#include "render/Sprite.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/map/MapManager.h"
#include "world/roles/ActionCallBacks.h"
#include "world/roles/LocalPlayerMessages.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/states/LocalPlayerStates.h"
#include "world/roles/states/RoleStates.h"

namespace {

constexpr float kAutoAttackMarkAboveHead = 20;

constexpr int kClassSkillLevel = 40;
constexpr std::array kClassSkillFrames{"mainui_yeman", "mainui_kangjubinghuan", "mainui_qigongbo"};

} // namespace

LocalPlayer::LocalPlayer() {
    // Until the server has said otherwise, these two count as used up.
    constexpr uint8_t kUsedUp = 255;
    constexpr int kDayOtherUsedUp = 13;
    dayClearInfo_[kDaySignIn] = kUsedUp;
    dayClearInfo_[kDayOtherUsedUp] = kUsedUp;
}

// Calls itself once more through updateSpeed, with kAttrSpeed, which falls to the default case and
// ends there.
void LocalPlayer::setAttribute(eRoleAttribute index, int value) {
    Player::setAttribute(index, value);
    HudHooks::Portrait& portrait = hudHooks().portrait;
    switch (index) {
    case kAttrRiding:
        return updateSpeed();
    case kAttrWalkSpeed:
    case kAttrRideSpeed:
        // Only the speed in use counts: a new riding speed changes nothing while the player is on
        // foot.
        if ((index == kAttrRideSpeed) == (getAttribute(kAttrRiding) != 0))
            updateSpeed();
        return;
    case kAttrHp:
    case kAttrMaxHp:
        return showHealth();
    case kAttrMp:
    case kAttrMaxMp:
        portrait.onMpChanged(getAttribute(kAttrMp), getAttribute(kAttrMaxMp));
        return roleHooks().mpChanged.emit(getAttribute(kAttrMp));
    case kAttrFightPower:
        portrait.setZhandouli(value);
        return;
    default:
        return;
    }
}

void LocalPlayer::updateSpeed() {
    setAttribute(kAttrSpeed, getAttribute(getAttribute(kAttrRiding) != 0 ? kAttrRideSpeed : kAttrWalkSpeed));
}

void LocalPlayer::showHealth() {
    const int hp = getAttribute(kAttrHp);
    const int maxHp = getAttribute(kAttrMaxHp);
    World* world = World::getInstance();
    // Until a maximum is known there is no share to work out, and the warning stays off. The casts
    // matter, as a division of integers would give 0 for any health below the maximum.
    if (maxHp > 0 && static_cast<float>(hp) / static_cast<float>(maxHp) < kLowHealth)
        world->runWarningEffect();
    else
        world->stopWarningEffect();
    hudHooks().portrait.onHpChanged(hp, maxHp);
}

void LocalPlayer::setVIPLevel(int level) {
    Player::setVIPLevel(level);
    hudHooks().portrait.setVIPLevel(level);
}

bool LocalPlayer::isRoleInStaticState() const {
    return isInRoleStateAny(kAttrPractice) || isInRoleStateAny(kAttrStall) || isInRoleStateAny(kAttrTrading);
}

// Turns a message into a change of state, and tells whether it was taken. A message outside the
// mask is refused before anything is touched.
bool LocalPlayer::changeAnimState(MessageMask accepted, const Telegram& telegram) {
    if (!accepts(accepted, telegram.msg))
        return false;
    switch (telegram.msg) {
    case kMsgSteer:
        return steer(telegram);
    case kMsgRunPath:
        return startPath(telegram);
    case kMsgAttack:
        return approachTarget();
    case kMsgSearch:
        return startSearch(telegram);
    case kMsgAssault:
        return moveInState(telegram, LocalPlayerStateAssault::getInstance());
    case kMsgRepel:
        return moveInState(telegram, LocalPlayerStateRepel::getInstance());
    case kMsgStop:
    case kMsgStandUp:
    case kMsgRevive:
    case kMsgDizzyOver:
    case kMsgUnTie:
    case kMsgForceStand:
        return enter(LocalPlayerStateStand::getInstance());
    case kMsgSit:
        return enter(LocalPlayerStateSit::getInstance());
    case kMsgDead:
        return enter(LocalPlayerStateDead::getInstance());
    case kMsgHit:
        // A hit does not interrupt a walk along a path: it counts as taken, and the state stays.
        return isInState(LocalPlayerStateRunPath::getInstance()) || enter(LocalPlayerStateBeAttack::getInstance());
    case kMsgIdle:
        return true;
    case kMsgDizzy:
    case kMsgTie:
    case kMsgUpdateDisplay:
        return Role::changeAnimState(accepted, telegram);
    default:
        return false;
    }
}

bool LocalPlayer::steer(const Telegram& telegram) {
    const Vec2* direction = pointOf(telegram);
    if (!direction)
        return false;
    // Steering by hand ends the repeated attack.
    keepAttacking = false;
    const int facing = getRoleDir();
    setDirection(*direction);
    LocalPlayerStateRun* run = LocalPlayerStateRun::getInstance();
    // The state is entered again when the facing changes, but not for each message that keeps the
    // same one.
    return (facing == getRoleDir() && isInState(run)) || enter(run);
}

bool LocalPlayer::startSearch(const Telegram& telegram) {
    const uint32_t* skillId = telegram.info<uint32_t>();
    if (!ensure(skillId))
        return false;
    // Handed over before the state is entered, so that the id is already there when it begins.
    LocalPlayerSerach::getInstance()->setSkillId(*skillId);
    return enter(LocalPlayerSerach::getInstance());
}

void LocalPlayer::runPathTo(Vec2 point, MapNumber map) {
    if (isRoleInStaticState()) {
        // Trying to walk calls off a trade, yet this attempt is still refused with the tip.
        if (isInRoleStateAny(kAttrTrading))
            roleHooks().CancleExchange();
        showTipText(kTextCannotMoveNow);
        return;
    }
    // The message carries only the point; startPath reads the map from here.
    targetMapId = map;
    tell(kMsgRunPath, point);
}

bool LocalPlayer::startPath(const Telegram& telegram) {
    const Vec2* goal = pointOf(telegram);
    // Counts as taken although no walk begins and the old path stays.
    if (!goal || getAttribute(kAttrWalkSpeed) <= 0)
        return true;
    path_ = MapManager::getInstance()->findPath(getPosition(), *goal, targetMapId);
    if (!path_.empty())
        return enter(LocalPlayerStateRunPath::getInstance());
    // With nothing to walk, the end is announced at once and the state does not change.
    pathFinished.emit();
    return true;
}

// Walks to the first waypoint only. On arrival runPathCallback drops that waypoint and calls this
// again, until the path is empty and the player is told to stop.
void LocalPlayer::runPath(bool restartAnimation) {
    if (path_.empty() || getAttribute(kAttrWalkSpeed) <= 0 || getAttribute(kAttrSpeed) <= 0) {
        tell(kMsgStop);
        return;
    }
    const Vec2 waypoint = path_.front();
    const int facing = getRoleDir();
    setDirection(waypoint - getPosition());
    // The animation starts over only when the facing has changed, so it runs on through waypoints
    // that lie in one direction.
    if (restartAnimation && facing != getRoleDir()) {
        stopAni();
        runRunAni();
    }
    // Ends the move to the former waypoint, or two moves would pull at the node together.
    node_->stopAllActions();
    node_->runAction(
        moveAndCall(secondsToReach(waypoint), waypoint, &LocalPlayerActionCallBack::runPathCallBack, this));
}

void LocalPlayer::runPathCallback() {
    // The path can be emptied while a move is under way, as approachTarget does, and erasing from
    // an empty vector is undefined.
    if (!path_.empty())
        path_.erase(path_.begin());
    runPath(true);
}

void LocalPlayer::sendRunMsg(Vec2 from, Vec2 to) {
    ensure(!isInState(LocalPlayerSerach::getInstance()));
    sendMessage(NET_SIC_mouse_walk{.from = from, .to = to});
}

void LocalPlayer::attackTo(RoleId roleId, bool select) {
    RoleManager* roles = RoleManager::getInstance();
    if (const Role* target = select ? roles->findRole(roleId) : nullptr) {
        roles->setSelectedRole(roleId);
        roleHooks().planUseSkill(target->getCreatureInfo().pickId);
    }
    // Sent even when nothing was selected; approachTarget then works with whichever role the
    // manager has as selected.
    tell(kMsgAttack, roleId);
}

bool LocalPlayer::approachTarget() {
    RoleManager* roles = RoleManager::getInstance();
    const Role* target = roles->getSelectedRole();
    // Things to gather or operate cannot be attacked but are walked up to all the same. Any other
    // such target ends the repeated attack, and the message counts as taken.
    if (target && !roles->canAttack(target)) {
        const int use = target->getCreatureInfo().type;
        if (use != kUseGather && use != kUseOperate) {
            keepAttacking = false;
            return true;
        }
    }
    // An old path must not live on here: without a target the path stays empty, and the state is
    // entered even so.
    path_.clear();
    if (target)
        path_ = MapManager::getInstance()->findPath(getPosition(), target->getPosition(), kCurrentMap);
    LocalPlayerStatePreAttack::getInstance()->setAttackRoleId(roles->getSelectedRoleId());
    return enter(LocalPlayerStatePreAttack::getInstance());
}

void LocalPlayer::forceStand() {
    roleHooks().stopAutoAction();
    tell(kMsgForceStand);
    // Cleared last, so that messages added while the stand message was handled go as well.
    timedMessages_.clear();
}

void LocalPlayer::setEnterAutoAttack() {
    // The mark is made at first use and afterwards only shown and hidden.
    if (!autoAttackMark_) {
        autoAttackMark_ = Sprite::create();
        autoAttackMark_->setFrameName("mainui_autoattack");
        autoAttackMark_->setPositionY(kPickRect.maxY() + kAutoAttackMarkAboveHead);
        node_->addChild(autoAttackMark_, kZRoleAutoAttackMark);
    }
    autoAttackMark_->setVisible(true);
}

void LocalPlayer::setExitAutoAttack() {
    if (autoAttackMark_)
        autoAttackMark_->setVisible(false);
}

std::string LocalPlayer::getManualAttackBtnFrame() const {
    constexpr auto kPlainAttackFrame = "mainui_cdbtncdsprite";
    // The class is looked at only from level 40 on, and has to be a valid one before it may choose
    // among the three frames.
    if (getLevel() < kClassSkillLevel || !ensure(isRoleClass(getAttribute(kAttrClass))))
        return kPlainAttackFrame;
    return kClassSkillFrames[classIndexOf(getRoleType())];
}
