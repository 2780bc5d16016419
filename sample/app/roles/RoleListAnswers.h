// The stand-in's account: its roles, and the selected one's way into the world.
#pragma once

#include "app/roles/WorldEntryMessages.h"
#include "foundation/Signal.h"
#include "foundation/account/RoleListMessages.h"
#include "foundation/net/InitialState.h"
#include "server/Answers.h"
#include "world/SampleRole.h"
#include "world/WorldEventMessages.h"

class RoleListAnswers : public Answers {
public:
    /// The role that the account starts with: a male warrior.
    static constexpr RoleId kFirstRoleId = 1001;
    static constexpr auto kFirstRoleName = "剑无尘";
    static constexpr int kFirstRoleLevel = 30;

    explicit RoleListAnswers(StandInServer& server);

    /// Adds a role of level 1.
    PlayerState& addRole(const std::string& name, int roleClass, int sex);

    /// Every account has these. A role that has been played comes back here with the next list.
    std::vector<PlayerState> roles;

    /// Lets a feature put its own values into the record with which the role enters the world.
    c_signal<void, NET_SIS_get_role_init_state_att&> describingRole;

private:
    PlayerState* find(RoleId id);
    bool isNameTaken(const std::string& name) const;

    void onList(const NET_SIC_enum_role& request);
    void onCreate(const NET_SIC_create_role& request);
    void onDelete(const NET_SIC_delete_role& request);
    void onRename(const NET_SIC_change_role_name& request);
    void onSelect(const NET_SIC_select_role& request);
    void onStateRequest(const NET_SIC_get_role_init_state& request);

    RoleId nextId_ = kFirstRoleId;
    bool played_ = false;
};
