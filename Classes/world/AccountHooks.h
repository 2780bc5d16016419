// What the world needs of the account screens above it: the list of roles to go back to. The application fills the
// hooks at start-up; until then they do nothing.
#pragma once

#include "foundation/GameTypes.h"

#include <functional>
#include <string>

class MessageReader;
struct NET_SIS_enum_role;

struct AccountHooks {
    /// Shows the list of roles that the server sent on the way back from the world.
    std::function<void(const NET_SIS_enum_role& msg, MessageReader& tail)> showRoleList;
    /// Tells the list of roles that a role has a new name.
    std::function<void(RoleId id, const std::string& name)> updateListedName;
};

AccountHooks& accountHooks();
