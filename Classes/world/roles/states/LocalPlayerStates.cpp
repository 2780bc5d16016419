/*
 * Moves the player's own role between walking, standing, sitting, fighting, being pushed,
 * searching and death. The state machine calls Enter, Execute and Exit, and most telegrams end up
 * in RoleState::OnMessage. Fighting is a loop: standing looks at the next skill and either attacks
 * or orders an approach, the approach ends in an attack or in standing, and an attack returns to
 * standing. Many helpers change the state themselves, so code after such a call may run when its
 * state is no longer current. Timers and flags live in the state objects, which are reused from
 * one visit to the next.
 */
#include "world/roles/states/LocalPlayerStates.h"

#include "world/animation/Direction.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/LocalPlayerMessages.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/states/RoleStates.h"
#include "world/roles/states/StateMoves.h"

namespace {

constexpr float kReportSeconds = 0.5F;
constexpr float kSameSpot = 1;
constexpr float kLongestAttackSeconds = 1.5F;

/// A target that has moved farther than this from where the approach leads is worth a new path.
constexpr float kReplanDistance = 100;

/// Null, with the error line, for any role but the local player.
LocalPlayer* asLocal(Role* role) {
    return ensure(role->isLocalPlayer()) ? static_cast<LocalPlayer*>(role) : nullptr;
}

/// Tells the server of the way that leads to the player's position in so many seconds.
void reportWalk(LocalPlayer& player, float seconds) {
    const auto speed = static_cast<float>(player.getAttribute(kAttrSpeed));
    const Vec2 position = player.getPosition();
    // The negative speed makes getNewPosition, which the joystick walk uses to step forward, step
    // back along the direction instead. The server thus gets a straight way that ends where the
    // player is now.
    player.sendRunMsg(getNewPosition(position, player.getDirection(), -speed, seconds), position);
}

// The counter belongs to the calling state and is zeroed here once it has been reported. With
// frames of 0.2 seconds the third one triggers a report, which covers the whole 0.6 seconds.
void reportWalkIfDue(Role* role, float& unreportedSeconds) {
    if (unreportedSeconds <= kReportSeconds)
        return;
    if (LocalPlayer* player = asLocal(role))
        reportWalk(*player, unreportedSeconds);
    unreportedSeconds = 0;
}

void beginPath(LocalPlayer& player, const State<Role>* state) {
    player.runPath(false);
    // With nowhere to go, that has already made the player stand.
    if (!player.isInState(state))
        return;
    // Started only after the check: if the player already stands, this state's Exit has run and
    // would not stop the sound again.
    player.startRunMusicEffect();
    player.runRunAni();
}

/// A smoothed path cuts corners, so a walk that is broken off may end on one.
void leaveBlockedCell(Role& role) {
    MapManager* map = MapManager::getInstance();
    if (map->getMapNode() && map->isBlock(role.getPosition()))
        role.setPosition(map->findNoBlockPoint(role.getPosition()));
}

// Called when the joystick, an attack, an assault, a repel or death takes over. Standing and
// sitting do not call it.
void abandonRoute() {
    MapManager::getInstance()->resetCrossMapping();
}

void stand(Role* role) {
    role->changeState(LocalPlayerStateStand::getInstance());
}

void attack(Role* role) {
    role->changeState(LocalPlayerStateAttack::getInstance());
}

// Passes false and drops the id, as only the state matters here; castNextSkill passes true when it
// means to cast.
eSkillQueryState peekSkill() {
    eSkillQueryState state = eSkillQueryState::NotNow;
    roleHooks().querySkill(state, false);
    return state;
}

/// Attacks if the next skill is in range, and gives up if coming nearer would not help. True when it would.
bool mustComeNearer(Role* role) {
    const eSkillQueryState state = peekSkill();
    if (state == eSkillQueryState::OutOfRange)
        return true;
    if (isCastable(state))
        attack(role);
    else
        stand(role);
    // Both branches above have changed the state, so the caller must not start or continue an
    // approach after false.
    return false;
}

void castNextSkill(Role* role) {
    RoleHooks& hooks = roleHooks();
    eSkillQueryState state = eSkillQueryState::NotNow;
    const int skillId = hooks.querySkill(state, true);
    if (!isCastable(state))
        return;
    hooks.sendUseSkill(skillId);
    // These two begin only when the server has agreed.
    if (hooks.isAssaultSkill(skillId) || hooks.isSerachSkill(skillId))
        return stand(role);

    RoleManager* roles = RoleManager::getInstance();
    if (const Role* target = roles->getSelectedRole())
        role->setDirection(target->getPosition() - role->getPosition());
    const int variant = role->runAttrackAni(skillId);
    hooks.useAnims(skillId, role->getId(), roles->getSelectedRoleId(), false, variant);
}

/// Moving the joystick during dual practice offers to end it. True when that is the case.
bool offersToEndPractice(const Role& role, const Telegram& telegram) {
    if (telegram.msg != kMsgSteer || role.getAttribute(kAttrPractice) == 0)
        return false;
    roleHooks().CancelCompractice();
    return true;
}

} // namespace

void LocalPlayerStateRun::Enter(Role* role) {
    role->stopMove();
    role->runRunAni();
    if (LocalPlayer* player = asLocal(role))
        player->startRunMusicEffect();
    abandonRoute();
}

void LocalPlayerStateRun::Execute(Role* role, float seconds) {
    unreportedSeconds_ += seconds;
    const Vec2 from = role->getPosition();
    const auto speed = static_cast<float>(role->getAttribute(kAttrSpeed));
    const Vec2 to = getNewPosition(from, role->getDirection(), speed, seconds);
    // Against a wall the player slides along whichever axis is free.
    for (const Vec2& step : {to, Vec2(to.x, from.y), Vec2(from.x, to.y)}) {
        // The first free step wins. From (10, 10) towards (13, 14) the tries are (13, 14), (13,
        // 10) and (10, 14); if all are blocked, the player stays where it is.
        if (!MapManager::getInstance()->isBlock(step)) {
            role->setPosition(step);
            return reportWalkIfDue(role, unreportedSeconds_);
        }
    }
}

void LocalPlayerStateRun::Exit(Role* role) {
    if (LocalPlayer* player = asLocal(role))
        player->stopRunMusicEffect();
}

void LocalPlayerStateRunPath::Enter(Role* role) {
    if (LocalPlayer* player = asLocal(role))
        beginPath(*player, this);
}

void LocalPlayerStateRunPath::Execute(Role* role, float seconds) {
    unreportedSeconds_ += seconds;
    reportWalkIfDue(role, unreportedSeconds_);
}

void LocalPlayerStateRunPath::Exit(Role* role) {
    LocalPlayer* player = asLocal(role);
    if (!player)
        return;
    player->stopMove();
    player->stopRunMusicEffect();
    // A listener that gives the next order makes the player leave this state once more. It is still one arrival.
    if (!std::exchange(announcingEnd_, true)) {
        // The state machine still holds this state as the current one while the signal runs, so a
        // listener's order calls this Exit again from inside emit. There announcingEnd_ is already
        // true, and the inner call skips the signal. The outer call then clears the flag for the
        // next path.
        player->pathFinished.emit();
        announcingEnd_ = false;
    }
    leaveBlockedCell(*player);
}

void LocalPlayerStateStand::Enter(Role* role) {
    role->runStandAni();
    if (!role->isLocalPlayer())
        return;
    const Vec2 position = role->getPosition();
    // Standing up again on the same spot, as after an attack, sends nothing. After a stop at (100,
    // 100), one at (100, 100.5) is not reported, but one at (103, 100) is, unless a trigger has
    // been sent.
    if (glm::distance(position, lastStop_) > kSameSpot && !MapManager::getInstance()->isTriggerSent())
        sendMessage(NET_SIC_stop_walk{.position = position});
    lastStop_ = position;
}

void LocalPlayerStateStand::Execute(Role* role, float) {
    LocalPlayer* player = asLocal(role);
    if (!player || !(player->keepAttacking || player->isInComboAttack()))
        return;
    // While keepAttacking or a combo is on, every frame spent standing looks for the next attack.
    // A lost target ends both modes; a state that matches none of the branches, such as a skill
    // that must wait, leaves them on and is asked again in the next frame.
    const eSkillQueryState state = peekSkill();
    if (isCastable(state)) {
        attack(player);
    } else if (state == eSkillQueryState::OutOfRange) {
        player->attackTo(RoleManager::getInstance()->getSelectedRoleId(), false);
    } else if (state == eSkillQueryState::NoTarget) {
        player->keepAttacking = false;
        player->setExitComboAttackState();
    }
}

bool LocalPlayerStateStand::OnMessage(Role* role, const Telegram& telegram) {
    // During practice the steering is refused, so this state does not act on it; the state machine
    // then offers the telegram to the global state, if there is one.
    return !offersToEndPractice(*role, telegram) && RoleState::OnMessage(role, telegram);
}

void LocalPlayerStateSit::Enter(Role* role) {
    role->runSitAni();
}

bool LocalPlayerStateSit::OnMessage(Role* role, const Telegram& telegram) {
    if (offersToEndPractice(*role, telegram))
        return false;
    // The bit of kMsgForceStand is added to the mask only while mayLeaveSeat agrees.
    return role->changeAnimState(kAccepted | (mayLeaveSeat(*role) ? maskOf({kMsgForceStand}) : 0), telegram);
}

void LocalPlayerStatePreAttack::setAttackRoleId(RoleId roleId) {
    targetId_ = roleId;
    // Kept as the place the approach was planned for; needsNewApproach measures from it how far
    // the target has moved since.
    if (const Role* target = RoleManager::getInstance()->findRole(roleId))
        targetPosition_ = target->getPosition();
}

void LocalPlayerStatePreAttack::Enter(Role* role) {
    LocalPlayer* player = asLocal(role);
    // The range is checked before a path is begun: if the skill can be cast from here,
    // mustComeNearer has already gone on to the attack.
    if (player && mustComeNearer(player))
        beginPath(*player, this);
}

void LocalPlayerStatePreAttack::Execute(Role* role, float seconds) {
    LocalPlayer* player = asLocal(role);
    if (!player)
        return;
    unreportedSeconds_ += seconds;
    if (unreportedSeconds_ > kReportSeconds) {
        // Unlike the other walks, an approach reports only its latest step.
        reportWalk(*player, seconds);
        unreportedSeconds_ = 0;
    }
    // Comes last because it may leave this state, for an attack or for standing.
    mustComeNearer(player);
}

void LocalPlayerStatePreAttack::Exit(Role* role) {
    role->stopMove();
    if (LocalPlayer* player = asLocal(role))
        player->stopRunMusicEffect();
    leaveBlockedCell(*role);
}

bool LocalPlayerStatePreAttack::OnMessage(Role* role, const Telegram& telegram) {
    // A repeated order for the same target must not restart the path. If the target has moved 60
    // the order is refused and the approach goes on; at 140 RoleState handles it as a new one.
    if (telegram.msg == kMsgAttack && !needsNewApproach())
        return false;
    return RoleState::OnMessage(role, telegram);
}

bool LocalPlayerStatePreAttack::needsNewApproach() const {
    RoleManager* roles = RoleManager::getInstance();
    if (roles->getSelectedRoleId() != targetId_)
        return true;
    const Role* target = roles->findRole(targetId_);
    // A target that can no longer be found gives no reason for a new path.
    return target && glm::distance(target->getPosition(), targetPosition_) > kReplanDistance;
}

void LocalPlayerStateAttack::Enter(Role* role) {
    // A mounted player must get down first. The state for that sends the request and returns here
    // on kMsgUnRide, when this Enter reads the attribute afresh.
    if (role->getAttribute(kAttrRiding) != 0)
        role->changeState(LocalPlayerStateAttackUnRide::getInstance());
    else
        castNextSkill(role);
    // The state may have changed above, but these two lines touch only the route and this state's
    // own counter, so they may still run.
    abandonRoute();
    seconds_ = 0;
}

void LocalPlayerStateAttack::Execute(Role* role, float seconds) {
    seconds_ += seconds;
    // The usual end is kMsgAttackFinished. This limit frees the player when none comes, for
    // instance when castNextSkill found nothing castable and started no animation.
    if (seconds_ > kLongestAttackSeconds) {
        seconds_ = 0;
        stand(role);
    }
}

void LocalPlayerStateAttack::Exit(Role* role) {
    role->stopAni();
}

bool LocalPlayerStateAttack::OnMessage(Role* role, const Telegram& telegram) {
    if (telegram.msg != kMsgAttackFinished)
        return RoleState::OnMessage(role, telegram);
    stand(role);
    return true;
}

void LocalPlayerStateAttackUnRide::Enter(Role*) {
    RoleManager::getInstance()->sendUnRideMsg();
}

bool LocalPlayerStateAttackUnRide::OnMessage(Role* role, const Telegram& telegram) {
    if (telegram.msg != kMsgUnRide)
        return RoleState::OnMessage(role, telegram);
    attack(role);
    return true;
}

void LocalPlayerStateBeAttack::Enter(Role* role) {
    role->runAttrackedAni();
}

bool LocalPlayerStateBeAttack::OnMessage(Role* role, const Telegram& telegram) {
    if (telegram.msg != kMsgHitFinished)
        return RoleState::OnMessage(role, telegram);
    role->revertToPreviousState();
    return true;
}

void LocalPlayerStateAssault::Enter(Role* role) {
    abandonRoute();
    beginAssault(*role);
}

void LocalPlayerStateAssault::Execute(Role* role, float seconds) {
    if (dashToTarget(*role, seconds))
        stand(role);
}

void LocalPlayerStateAssault::Exit(Role* role) {
    endAssault(*role);
}

void LocalPlayerStateRepel::Enter(Role* role) {
    abandonRoute();
    beginRepel(*role);
}

void LocalPlayerStateRepel::Execute(Role* role, float seconds) {
    if (!dashToTarget(*role, seconds))
        return;
    // Read only when the push is over, so that a player who is dizzy by then goes on to that state
    // and does not stand first.
    if (role->getRoleState(kStateDizzy))
        role->changeState(RoleStateDizzy::getInstance());
    else
        stand(role);
}

void LocalPlayerStateDead::Enter(Role* role) {
    role->runDeadAni(false);
    abandonRoute();
}

void LocalPlayerSerach::Enter(Role*) {
    // The object is reused, so a flag left from an earlier search must be cleared.
    interrupted_ = false;
    secondsLeft_ = roleHooks().searchSeconds(skillId_);
    roleHooks().startEventProgress(secondsLeft_);
}

void LocalPlayerSerach::Execute(Role* role, float seconds) {
    secondsLeft_ -= seconds;
    if (secondsLeft_ < 0)
        stand(role);
}

void LocalPlayerSerach::Exit(Role*) {
    // When the time runs out the flag is still false, and only the progress display is stopped.
    if (interrupted_)
        roleHooks().interruptSkill(skillId_);
    roleHooks().stopEventProgress();
}

bool LocalPlayerSerach::OnMessage(Role* role, const Telegram& telegram) {
    // Set before the telegram is handled, since handling it may change the state and run Exit at
    // once, which reads the flag. Once set, it stays so until the next Enter.
    interrupted_ = interrupted_ || accepts(kAccepted, telegram.msg);
    return RoleState::OnMessage(role, telegram);
}
