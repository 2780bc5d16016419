// The messages of the fireworks that the hidden orders of the activity buttons ask for.
#pragma once

#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_yanhua : s_net_cmd {
    uint32_t kind; ///< 4 for the first order, down to 1 for the fourth.
};
static_assert(sizeof(NET_SIC_yanhua) == 12);

struct [[gnu::packed]] NET_SIS_yanhua : s_net_cmd {
    uint32_t count;  ///< How many of the fixed points get a firework.
    uint32_t result; ///< 0 when they are to be played.
};
static_assert(offsetof(NET_SIS_yanhua, result) == 12 && sizeof(NET_SIS_yanhua) == 16);
