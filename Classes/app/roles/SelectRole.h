// The controller of the state in which the player picks a role and enters the world.
#pragma once

#include "foundation/EngineNames.h"

class SelectRole {
public:
    static SelectRole* getInstance();

    void close();
    void clearRole();
    Scene* getScene() const;
};
