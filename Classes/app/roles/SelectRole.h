// The controller of the state in which the player picks a role and enters the world.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

class SelectRole {
public:
    static SelectRole* getInstance();

    void close();
    void clearRole();
    /// False when no such role is listed.
    bool updateListedName(RoleId id, const std::string& name);
    Scene* getScene() const;
};
