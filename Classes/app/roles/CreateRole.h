// The controller of the state in which the player creates a role.
#pragma once

#include "app/roles/WorldEntry.h"
#include "foundation/EngineNames.h"

class CreateRoleUi;
struct NET_SIS_create_role;

class CreateRole {
public:
    static CreateRole* getInstance();

    /// Whether a role may have the name. If not, a box on the scene says why.
    static bool Inspection(Node* scene, const std::string& name);

    /// Builds a new scene, which the caller shows.
    void open();
    void close();
    /// Null while closed.
    Scene* getScene() const;

    void onRandNameBtnPressed();
    void onCreateBtnPressed();
    /// These two go back to role selection; the second with the role that has just been created.
    void onBackBtnPressed();
    void onCreateSelector();

private:
    unsigned onCreateRole(const NET_SIS_create_role& msg, MessageReader& tail);

    Ref<Scene> scene_;
    Ref<CreateRoleUi> screen_;
    RoleId createdId_ = 0;
    /// Of the request that the server has yet to answer.
    std::string pendingName_;
    WorldEntry entry_{WorldEntry::From::Creation};
    MessageHandlers handlers_;
};
