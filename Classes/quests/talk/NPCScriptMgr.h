// Builds an NPC's talk menu and carries out its options.
#pragma once

#include "foundation/GameTypes.h"

#include <cstdint>

class NPCScriptMgr {
public:
    static NPCScriptMgr* getInstance();

    void update(float seconds);
    void doAppendItem(uint32_t creatureTypeId, RoleId roleId);
};
