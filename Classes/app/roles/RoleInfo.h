// One role of the account, as the selection screen lists it.
#pragma once

#include "foundation/GameTypes.h"

#include <string>

struct RoleSummary;

struct RoleInfo {
    static RoleInfo of(const RoleSummary& summary, int extendedLevel = 0);

    RoleId id = 0;
    /// A RoleType, or whatever the server sent for a class that the client does not know.
    int roleType = 0;
    int level = 0;
    /// Shown in place of the level from 1 up.
    int extendedLevel = 0;
    std::string name;
};

/// An unknown class is passed on as it is.
int roleTypeOf(int roleClass, bool male);
