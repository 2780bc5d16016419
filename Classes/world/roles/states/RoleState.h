// The base of the states of roles. Each class has one instance, which all roles in that state share.
#pragma once

#include "world/roles/Role.h"

/// A state that leaves it to the role what a telegram leads to, and only says which telegrams it takes.
template <class Self, MessageMask Accepted>
class RoleState : public State<Role> {
public:
    static constexpr MessageMask kAccepted = Accepted;

    static Self* getInstance() { return &singleton<Self>(); }

    bool OnMessage(Role* role, const Telegram& telegram) override { return role->changeAnimState(Accepted, telegram); }
};
