// One role of the account, as the selection screen lists it.
#pragma once

#include "foundation/GameTypes.h"
#include "world/roles/RoleTypes.h"

#include <string>

struct RoleSummary;

using eRoleTypeEnum = RoleType;
/// One of the kClass values, and one of the kSex values.
using EClassType = int;
using ESex = int;

struct RoleInfo {
    static RoleInfo of(const RoleSummary& summary, int extendedLevel = 0);

    RoleId id = 0;
    /// For a class that the client does not know, whatever the server sent.
    eRoleTypeEnum roleType = kWarriorMale;
    int level = 0;
    /// Shown in place of the level from 1 up.
    int extendedLevel = 0;
    std::string name;
};

/// An unknown class is passed on as it is.
eRoleTypeEnum roleTypeOf(EClassType roleClass, bool male);
