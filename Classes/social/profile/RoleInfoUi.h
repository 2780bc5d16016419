// A role's profile: its name, level, class, rank, spouse and guild, and the card that its player writes. The local
// player edits the own card here.
#pragma once

#include "foundation/GameTypes.h"
#include "items/inspect/RoleSocialInfo.h"
#include "ui/windows/Window.h"
#include "world/roles/RoleTypes.h"

#include <functional>
#include <string>

class RoleInfoUiLayer;

/// The local player's card and spouse, as the social manager keeps them. That feature includes this one, so it fills
/// these in when it starts.
struct LocalCardSource {
    std::function<tagRoleSocialInfo()> card = [] { return tagRoleSocialInfo(); };
    std::function<std::string()> spouseName = [] { return std::string(); };
    /// Checks an edit and sends it.
    std::function<void(const tagRoleSocialInfo&)> change = [](const tagRoleSocialInfo&) {};
};
LocalCardSource& localCardSource();

class RoleInfoUi : public Window<kUiRoleInfo, RoleInfoUiLayer> {
public:
    /// Shows the local player until setRoleId() names another.
    Ref<Node> openUi() override;
    /// Null while the window is closed.
    static RoleInfoUiLayer* getUiLayer();
    void setRoleId(RoleId roleId);
    /// Refreshes the window if it shows that role.
    void updateData(RoleId roleId);
};

/// The class of a role type, or of a class; empty for neither.
std::string getRoleTypeStr(RoleType roleType);
std::string getRoleTypeStr(int classType);
std::string getRoleSexStr(int sex);
/// The official rank that a value has reached.
std::string getGuanzhiStr(int value);
std::string getXingzuoString(int constellation);
