// Offers the storage at warehouse keepers and remembers which of them opened it.
#pragma once

#include "foundation/GameTypes.h"

class StoreMgr {
public:
    static StoreMgr* getInstance();

    RoleId npcRoleId() const;
};
