/*
 * Gives roles their animations, effects and timed movement as they change state. Enter starts what
 * a state shows, Execute advances it or leaves for another state, and Exit takes back what must
 * not outlast it. Since a state object is shared, what differs between roles, such as the skill
 * and the time since a hit, is kept in the role's stateData().
 */
#include "world/roles/states/RoleStates.h"

#include "world/animation/Direction.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/states/StateMoves.h"

namespace {

constexpr float kFlinchSeconds = 0.5F;

void walkToMoveTarget(Role& role) {
    role.runTo(role.getMoveTarget(), true);
    role.runRunAni();
}

} // namespace

void RoleStateStand::Enter(Role* role) {
    role->runStandAni();
}

void RoleStateStand::Exit(Role* role) {
    role->stopAni();
}

void RoleStateRunTo::Enter(Role* role) {
    walkToMoveTarget(*role);
}

void RoleStateStandTo::Enter(Role* role) {
    walkToMoveTarget(*role);
}

void RoleStateAttack::Enter(Role* role) {
    const auto [skillId, targetId] = role->stateData().attack;
    const int variant = role->runAttrackAni(skillId);
    const eCreatureType kind = role->getCreatureType();
    // A proxy gets the body animation only, without skill effects.
    if (kind == kCreatureProxy)
        return;
    // The effects of these two come with the charge itself and with the shield's buff.
    RoleHooks& hooks = roleHooks();
    if (kind == kCreaturePlayer && (hooks.isAssaultSkill(skillId) || hooks.isShieldSkill(skillId)))
        return;
    if (role->isBoss())
        hooks.runBossSkillAnimation(static_cast<int>(skillId), role->getPosition(), getFourExDir(role->getRoleAngle()));
    hooks.useAnims(skillId, role->getId(), targetId, false, variant);
}

void RoleStateBeAttack::Enter(Role* role) {
    role->runAttrackedAni();
    role->stateData().secondsSinceHit = 0;
}

void RoleStateBeAttack::Execute(Role* role, float seconds) {
    role->stateData().secondsSinceHit += seconds;
    // The limit itself still counts as flinching: with frames of 0.25 s the role stays at 0.25 and
    // 0.5 and leaves at 0.75.
    if (role->stateData().secondsSinceHit > kFlinchSeconds)
        role->revertToPreviousState();
}

void RoleStateBeAttack::Exit(Role* role) {
    role->stateData().secondsSinceHit = 0;
}

void RoleStateRepel::Enter(Role* role) {
    beginRepel(*role);
}

void RoleStateRepel::Execute(Role* role, float seconds) {
    if (!dashToTarget(*role, seconds))
        return;
    // A knock-back does not take kMsgDizzy, so the role's own flag decides here whether it lands
    // dizzy or standing.
    if (role->getRoleState(kStateDizzy))
        role->changeState(RoleStateDizzy::getInstance());
    else
        role->changeState(RoleStateStand::getInstance());
}

void RoleStateAssault::Enter(Role* role) {
    beginAssault(*role);
}

void RoleStateAssault::Execute(Role* role, float seconds) {
    if (dashToTarget(*role, seconds))
        role->changeState(RoleStateStand::getInstance());
}

// Also needed when death or a tie cuts the charge short, or its flag and effect would remain.
void RoleStateAssault::Exit(Role* role) {
    endAssault(*role);
}

void RoleStateSit::Enter(Role* role) {
    role->runSitAni();
}

bool RoleStateSit::OnMessage(Role* role, const Telegram& telegram) {
    // The mask is fixed at compile time, so the forced stand is added for each telegram, by what
    // the role is doing at that moment.
    return role->changeAnimState(kAccepted | (mayLeaveSeat(*role) ? maskOf({kMsgForceStand}) : 0), telegram);
}

void RoleStateUpdateDisplay::Execute(Role* role, float) {
    role->revertToPreviousState();
}

void RoleStateUpdateDisplay::Exit(Role* role) {
    role->invalidateAnimation();
}

bool RoleStateUpdateDisplay::OnMessage(Role* role, const Telegram& telegram) {
    // These two come only once. A role that missed them would stay dead, or run on after the joystick is let go.
    if (telegram.msg != kMsgRevive && telegram.msg != kMsgStop)
        return RoleState::OnMessage(role, telegram);
    // Reverting comes first, so that the state before judges the telegram: RoleStateDead takes
    // kMsgRevive, while this state's own mask does not.
    role->revertToPreviousState();
    return role->HandleMessage(telegram);
}

void RoleStateDizzy::Enter(Role* role) {
    role->runStandAni();
    role->runDizzyAnim();
}

void RoleStateDizzy::Exit(Role* role) {
    role->stopDizzyAnim();
}

void RoleStateTie::Enter(Role* role) {
    role->tie();
}

void RoleStateTie::Exit(Role* role) {
    role->unTie();
}

void RoleStateDead::Enter(Role* role) {
    role->runDeadAni(false);
}
