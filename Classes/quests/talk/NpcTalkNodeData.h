// The menu of an NPC that is being talked to, to which several managers add their options.
#pragma once

#include "foundation/GameTypes.h"

#include <string>
#include <vector>

struct NpcTalkNodeData {
    enum class Kind { Quest, Function, Shop };

    struct FuncData {
        Kind kind = Kind::Quest;
        /// The quest, the place in the NPC's list of functions, or the shop.
        uint16_t id = 0;
        std::string text;
    };

    uint32_t npcTypeId = 0;
    RoleId npcRoleId = kNoId;
    std::vector<FuncData> options;
};
