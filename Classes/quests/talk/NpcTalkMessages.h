// The request to run one of an NPC's functions, and its answer.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_npc_talk : s_net_cmd {
    RoleId npcRoleId;
    uint32_t functionIndex;
};
static_assert(sizeof(NET_SIC_npc_talk) == 16);

struct [[gnu::packed]] NET_SIS_npc_talk : s_net_cmd {
    RoleId npcRoleId;
    /// 0 is success; what another code means is in the NPC's rows of "NPCFunction".
    uint32_t result;
};
static_assert(sizeof(NET_SIS_npc_talk) == 16);
