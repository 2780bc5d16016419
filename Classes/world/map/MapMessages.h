// The request that the local player has stepped on one of the map's triggers.
#pragma once

#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_role_map_trigger : s_net_cmd {
    int32_t trigger;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_role_map_trigger) == 16);
