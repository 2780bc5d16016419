// The states of roles that the server moves. The local player shares the dizzy, tied and update-display states.
#pragma once

#include "world/roles/states/RoleState.h"

/// What a role takes while it stands or walks.
inline constexpr MessageMask kAtEaseMask = maskOf({kMsgRunTo, kMsgStandAt, kMsgSit, kMsgAttack, kMsgHit, kMsgAssault,
                                                   kMsgRepel, kMsgDead, kMsgDizzy, kMsgTie, kMsgUpdateDisplay});

/// What few states refuse.
inline constexpr MessageMask kUrgentMask = maskOf({kMsgDead, kMsgTie, kMsgUpdateDisplay});

class RoleStateStand : public RoleState<RoleStateStand, kAtEaseMask> {
public:
    void Enter(Role* role) override;
    void Exit(Role* role) override;
};

class RoleStateRunTo : public RoleState<RoleStateRunTo, kAtEaseMask> {
public:
    void Enter(Role* role) override;
};

/// Walks to where the server says the role stands.
class RoleStateStandTo : public RoleState<RoleStateStandTo, kAtEaseMask> {
public:
    void Enter(Role* role) override;
};

class RoleStateAttack
    : public RoleState<RoleStateAttack,
                       kUrgentMask | maskOf({kMsgAttack, kMsgAttackFinished, kMsgAssault, kMsgRepel, kMsgDizzy})> {
public:
    void Enter(Role* role) override;
};

class RoleStateBeAttack : public RoleState<RoleStateBeAttack, kAtEaseMask & ~maskOf({kMsgSit, kMsgHit})> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;
};

/// Knocked back.
class RoleStateRepel
    : public RoleState<RoleStateRepel, kUrgentMask | maskOf({kMsgRunTo, kMsgStandAt, kMsgHit, kMsgAssault})> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
};

/// Charging.
class RoleStateAssault : public RoleState<RoleStateAssault, kUrgentMask> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;
};

/// At a stall, or first seen in dual practice.
class RoleStateSit : public RoleState<RoleStateSit, kUrgentMask | maskOf({kMsgStandUp, kMsgHit})> {
public:
    void Enter(Role* role) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;
};

/// Lasts one frame after the look has changed, so that the state before it starts its animation anew.
class RoleStateUpdateDisplay
    : public RoleState<RoleStateUpdateDisplay,
                       maskOf({kMsgSit, kMsgStandUp, kMsgDead, kMsgDizzy, kMsgDizzyOver, kMsgTie})> {
public:
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;
};

class RoleStateDizzy : public RoleState<RoleStateDizzy, kUrgentMask | maskOf({kMsgHit, kMsgRepel, kMsgDizzyOver})> {
public:
    void Enter(Role* role) override;
    void Exit(Role* role) override;
};

class RoleStateTie : public RoleState<RoleStateTie, maskOf({kMsgDead, kMsgUnTie})> {
public:
    void Enter(Role* role) override;
    void Exit(Role* role) override;
};

class RoleStateDead : public RoleState<RoleStateDead, maskOf({kMsgRevive, kMsgUpdateDisplay})> {
public:
    void Enter(Role* role) override;
};

// Two states that do nothing and take nothing.
class RoleStateMove : public RoleState<RoleStateMove, 0> {};
class RoleStateStop : public RoleState<RoleStateStop, 0> {};
