// What the world needs of the screens above it: the list of roles to go back to, and the map-change screen. The
// application fills the hooks at start-up; until then they do nothing.
#pragma once

#include "foundation/GameTypes.h"

#include <functional>
#include <string>

class MessageReader;
struct NET_SIS_enum_role;

struct WorldHooks {
    /// Shows the list of roles that the server sent on the way back from the world.
    std::function<void(const NET_SIS_enum_role& msg, MessageReader& tail)> showRoleList = [](auto&, auto&) {};
    /// Tells the list of roles that a role has a new name.
    std::function<void(RoleId id, const std::string& name)> updateListedName = [](RoleId, auto&) {};

    // The screen behind which the map changes.
    std::function<void()> openMapChangeScreen = [] {};
    std::function<void(int percent)> setMapChangePercent = [](int) {};
    std::function<void()> closeMapChangeScreen = [] {};
    std::function<bool()> isMapChangeScreenUp = [] { return false; };
};

WorldHooks& worldHooks();
