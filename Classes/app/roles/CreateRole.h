// The controller of the state in which the player creates a role.
#pragma once

#include "foundation/EngineNames.h"

class CreateRole {
public:
    static CreateRole* getInstance();

    void close();
    Scene* getScene() const;
};
