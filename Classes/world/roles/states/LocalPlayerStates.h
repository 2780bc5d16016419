// The states of the local player, which steer, follow paths, cast skills and report to the server.
#pragma once

#include "world/roles/states/RoleState.h"

/// What the player takes while walking.
inline constexpr MessageMask kWalkingMask =
    maskOf({kMsgSteer, kMsgStop, kMsgSit, kMsgAttack, kMsgHit, kMsgReserved, kMsgAssault, kMsgRepel, kMsgDead,
            kMsgRunPath, kMsgIdle, kMsgDizzy, kMsgTie, kMsgUpdateDisplay});

/// What interrupts a cast or a flinch.
inline constexpr MessageMask kInterruptMask = maskOf({kMsgRepel, kMsgDead, kMsgDizzy, kMsgTie, kMsgUpdateDisplay});

/// Steered with the joystick.
class LocalPlayerStateRun : public RoleState<LocalPlayerStateRun, kWalkingMask> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;

private:
    float unreportedSeconds_ = 0;
};

class LocalPlayerStateRunPath : public RoleState<LocalPlayerStateRunPath, kWalkingMask> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;

private:
    float unreportedSeconds_ = 0;
    bool announcingEnd_ = false;
};

class LocalPlayerStateStand
    : public RoleState<LocalPlayerStateStand, (kWalkingMask & ~maskOf({kMsgStop})) | maskOf({kMsgSearch})> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;

private:
    Vec2 lastStop_{0, 0};
};

class LocalPlayerStateSit : public RoleState<LocalPlayerStateSit, maskOf({kMsgStandUp, kMsgTie, kMsgUpdateDisplay})> {
public:
    void Enter(Role* role) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;
};

/// Walks towards the target until the skill can reach it.
class LocalPlayerStatePreAttack : public RoleState<LocalPlayerStatePreAttack, kWalkingMask> {
public:
    /// Also notes where the target stands.
    void setAttackRoleId(RoleId roleId);

    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;

private:
    bool needsNewApproach() const;

    float unreportedSeconds_ = 0;
    RoleId targetId_ = kNoId;
    Vec2 targetPosition_{0, 0};
};

class LocalPlayerStateAttack : public RoleState<LocalPlayerStateAttack, kInterruptMask | maskOf({kMsgForceStand})> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;

private:
    float seconds_ = 0;
};

/// Waits for the server to take the player off the mount, and then attacks.
class LocalPlayerStateAttackUnRide
    : public RoleState<LocalPlayerStateAttackUnRide, maskOf({kMsgSteer, kMsgStop, kMsgHit, kMsgRepel, kMsgDead,
                                                             kMsgRunPath, kMsgIdle, kMsgDizzy, kMsgTie})> {
public:
    void Enter(Role* role) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;
};

class LocalPlayerStateBeAttack : public RoleState<LocalPlayerStateBeAttack, kInterruptMask> {
public:
    void Enter(Role* role) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;
};

class LocalPlayerStateAssault : public RoleState<LocalPlayerStateAssault, 0> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;
};

class LocalPlayerStateRepel : public RoleState<LocalPlayerStateRepel, maskOf({kMsgDead, kMsgTie, kMsgUpdateDisplay})> {
public:
    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
};

class LocalPlayerStateDead : public RoleState<LocalPlayerStateDead, maskOf({kMsgRevive, kMsgUpdateDisplay})> {
public:
    void Enter(Role* role) override;
};

/// Searches or gathers for as long as the skill takes, behind a progress bar. Whatever it takes interrupts that.
class LocalPlayerSerach
    : public RoleState<LocalPlayerSerach, kWalkingMask & ~maskOf({kMsgStop, kMsgHit, kMsgDizzy, kMsgUpdateDisplay})> {
public:
    void setSkillId(uint32_t skillId) { skillId_ = static_cast<int>(skillId); }

    void Enter(Role* role) override;
    void Execute(Role* role, float seconds) override;
    void Exit(Role* role) override;
    bool OnMessage(Role* role, const Telegram& telegram) override;

private:
    int skillId_ = -1;
    float secondsLeft_ = 0;
    bool interrupted_ = false;
};
