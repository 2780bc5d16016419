// What the talk window is given for an NPC's menu and for a quest's page.
#pragma once

#include "foundation/GameTypes.h"

#include <string>
#include <vector>

/// The managers that have something to offer at an NPC add their options in turn.
struct NpcTalkNodeData {
    /// Who is told of the choice: QuestMgr, NPCScriptMgr or ShopMgr.
    enum class Kind { Quest, Function, Shop };

    struct FuncData {
        Kind kind = Kind::Function;
        /// A quest, the index of a function, or a shop.
        uint16_t id = 0;
        std::string text;
    };

    uint32_t npcTypeId = 0;
    RoleId npcRoleId = kNoId;
    std::vector<FuncData> options;
};

struct NpcTaskNodeData {
    uint32_t npcTypeId = 0;
    RoleId npcRoleId = kNoId;
    uint16_t questId = 0;
};
