// The controller of the state in which the player picks, renames or deletes a role, and enters the world.
#pragma once

#include "app/roles/RoleInfo.h"
#include "app/roles/WorldEntry.h"
#include "foundation/EngineNames.h"

#include <vector>

class SelectRoleUi;
struct NET_SIS_change_role_name;
struct NET_SIS_delete_role;

class SelectRole {
public:
    static SelectRole* getInstance();

    /// Builds the scene, unless the state is open already.
    void open();
    /// The list of roles stays.
    void close();
    /// Opens the state, runs its scene, lists the roles and selects the first.
    void show();
    /// Null while closed.
    Scene* getScene() const;

    // The account's roles, in the server's order.
    const std::vector<RoleInfo>& roles() const { return roles_; }
    /// Nothing when the id is listed already.
    void addRole(const RoleInfo& role);
    void popRole(RoleId id);
    void clearRole() { roles_.clear(); }
    /// 0 when no such role is listed.
    int get_roleLeve(RoleId id) const;
    /// False when no such role is listed.
    bool updateListedName(RoleId id, const std::string& name);

    // What the screen shows.
    void initWithRoleExistInfo();
    void SelectRoleView(RoleId id);
    void setShowRole(RoleId id);

    // What the player asks for there.
    void onBeginGameBtnPressed();
    void onRemoveHeroBtnPeessd();
    void onRenamedName(RoleId id, const std::string& name);
    void onCreateNewBtnPressed();
    void onChangeServerBtnPressed();

private:
    const RoleInfo* findRole(RoleId id) const;
    /// 0 when none is selected.
    RoleId selectedRoleId() const;

    unsigned onS_delete_role(const NET_SIS_delete_role& msg, MessageReader& tail);
    unsigned onRenamed(const NET_SIS_change_role_name& msg, MessageReader& tail);

    Ref<Scene> scene_;
    Ref<SelectRoleUi> screen_;
    std::vector<RoleInfo> roles_;
    WorldEntry entry_{WorldEntry::From::Selection};
    MessageHandlers handlers_;
};
