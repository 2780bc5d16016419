// How a role hears telegrams, and the state to which each leads a remote role.
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/states/LocalPlayerStates.h"
#include "world/roles/states/RoleStates.h"

// The role is both sender and receiver, so the telegram comes back to its own HandleMessage().
void Role::tell(eMessage message, TelegramInfo info) {
    MessageDispatcher::Instance()->DispatchMsg(MessageDispatcher::kAtOnce, this, this, message, info);
}

bool Role::HandleMessage(const Telegram& telegram) {
    const bool taken = fsm_ && fsm_->HandleMessage(telegram);
    // The second machine is asked before `taken` is tested; the other way round, || would keep
    // from it every telegram that the first has taken.
    return (secondFsm_ && secondFsm_->HandleMessage(telegram)) || taken;
}

void Role::sendDueMessages(float seconds) {
    // Collected first: a state that hears one of them may set or clear the timers.
    std::vector<eMessage> due;
    for (auto& [message, secondsLeft] : timedMessages_) {
        secondsLeft -= seconds;
        // A timer with exactly 0 left waits for the next update.
        if (secondsLeft < 0)
            due.push_back(message);
    }
    for (const eMessage message : due) {
        // A timer that an earlier message of this round has cleared is no longer found and stays
        // silent. Erasing before telling lets the state that hears the message set the same timer
        // again.
        if (timedMessages_.erase(message) > 0)
            tell(message);
    }
}

void Role::changeState(State<Role>* state) {
    if (ensure(fsm_))
        fsm_->ChangeState(state);
}

void Role::revertToPreviousState() {
    if (!fsm_)
        return;
    State<Role>* previous = fsm_->previousState();
    // Entering the local player's attack again would cast a skill that nobody asked for.
    const bool wasCasting = previous == LocalPlayerStateAttack::getInstance();
    ensure(!wasCasting || isLocalPlayer());

    // Standing is the fallback when there is no previous state, when it is the current one, or
    // when it was the local player's attack.
    if (previous && previous != fsm_->currentState() && !wasCasting)
        changeState(previous);
    else if (isLocalPlayer())
        changeState(LocalPlayerStateStand::getInstance());
    else
        changeState(RoleStateStand::getInstance());
}

// False means that the telegram was not used: it is outside the caller's mask, has no case here,
// or lacks the data its case needs.
bool Role::changeAnimState(MessageMask accepted, const Telegram& telegram) {
    if (!accepts(accepted, telegram.msg))
        return false;
    switch (telegram.msg) {
    case kMsgRunTo:
        return moveInState(telegram, RoleStateRunTo::getInstance());
    case kMsgAssault:
        return moveInState(telegram, RoleStateAssault::getInstance());
    case kMsgRepel:
        return moveInState(telegram, RoleStateRepel::getInstance());
    case kMsgStandAt:
        return standAt(telegram);
    case kMsgAttack:
        return startAttack(telegram);
    // A hit shakes the role but leaves its state alone, so it does not interrupt a walk or an
    // attack.
    case kMsgHit:
        shake();
        return true;
    case kMsgStandUp:
    case kMsgAttackFinished:
    case kMsgRevive:
    case kMsgDizzyOver:
    case kMsgUnTie:
    case kMsgForceStand:
        return enter(RoleStateStand::getInstance());
    case kMsgSit:
        return enter(RoleStateSit::getInstance());
    case kMsgDead:
        return enter(RoleStateDead::getInstance());
    case kMsgDizzy:
        return enter(RoleStateDizzy::getInstance());
    case kMsgTie:
        return enter(RoleStateTie::getInstance());
    case kMsgUpdateDisplay:
        return enter(RoleStateUpdateDisplay::getInstance());
    default:
        return false;
    }
}

bool Role::enter(State<Role>* state) {
    changeState(state);
    return true;
}

bool Role::moveInState(const Telegram& telegram, State<Role>* state) {
    const Vec2* point = pointOf(telegram);
    if (!point)
        return false;
    // The target is stored before the state is entered, so that the new state starts with it. A
    // telegram without a point changes neither.
    moveTarget_ = *point;
    return enter(state);
}

bool Role::standAt(const Telegram& telegram) {
    constexpr float kNearEnough = 1;
    const Vec2* point = pointOf(telegram);
    if (!point)
        return false;
    moveTarget_ = *point;
    // From (100, 100), an order to (103, 104) is 5 points away and leads to RoleStateStandTo; one
    // to (100.5, 100) makes the role stand where it is.
    if (glm::distance(*point, getPosition()) >= kNearEnough)
        return enter(RoleStateStandTo::getInstance());
    // A walk that is still under way would carry the standing role off.
    if (moved_)
        stopMove();
    return enter(RoleStateStand::getInstance());
}

// Moves the role at once. The walk is stopped first so that it cannot go on from the new place,
// and the target is set to that place. Only the states tested here, which head for a target, give
// way to standing; others, such as dead or dizzy, are kept.
void Role::placeAt(Vec2 position) {
    stopMove();
    setPosition(position);
    moveTarget_ = getPosition();
    if (isInState(RoleStateRunTo::getInstance()) || isInState(RoleStateStandTo::getInstance()))
        changeState(RoleStateStand::getInstance());
    else if (isInState(LocalPlayerStateRunPath::getInstance()) || isInState(LocalPlayerStatePreAttack::getInstance()))
        changeState(LocalPlayerStateStand::getInstance());
}

bool Role::startAttack(const Telegram& telegram) {
    const AttackOrder* order = telegram.info<AttackOrder>();
    if (!ensure(order))
        return false;
    // The target may be unknown here; the attack then goes ahead in the direction the role already
    // faces.
    if (const Role* target = RoleManager::getInstance()->findRole(order->targetId))
        setDirection(target->getPosition() - getPosition());
    // The order is copied before the state is entered, so the state does not depend on the
    // telegram's data.
    stateData_.attack = *order;
    return enter(RoleStateAttack::getInstance());
}
