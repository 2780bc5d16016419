// The request to be carried to one of the posthouse's destinations. The server answers with a change of map.
#pragma once

#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_posthouse : s_net_cmd {
    Padding<8> unused1;
    int32_t destination;
    Padding<5> unused2;
};
static_assert(offsetof(NET_SIC_posthouse, destination) == 16 && sizeof(NET_SIC_posthouse) == 25);
