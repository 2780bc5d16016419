// The request to be carried to one of the posthouse's destinations. The server answers with a change of map, and
// with its own message only when it refuses.
#pragma once

#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_posthouse : s_net_cmd {
    Padding<8> unused1;
    int32_t destination;
    Padding<5> unused2;
};
static_assert(offsetof(NET_SIC_posthouse, destination) == 16 && sizeof(NET_SIC_posthouse) == 25);

/// The refusal that the player is told of; the server may send others.
inline constexpr uint32_t kPosthouseRefused = 8;

struct [[gnu::packed]] NET_SIS_posthouse : s_net_cmd {
    uint32_t result;
};
static_assert(sizeof(NET_SIS_posthouse) == 12);
