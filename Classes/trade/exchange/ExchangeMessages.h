// The messages of exchanging materials for an item at an NPC.
#pragma once

#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_produce : s_net_cmd {
    uint32_t npcId; ///< Always 0: the exchange is open everywhere.
    int32_t recipeId;
};
static_assert(sizeof(NET_SIC_produce) == 16);

enum class ProduceResult : uint32_t { Ok = 0, BagFull = 28 };

struct [[gnu::packed]] NET_SIS_produce : s_net_cmd {
    ProduceResult result;
};
static_assert(sizeof(NET_SIS_produce) == 12);
