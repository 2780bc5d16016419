// The question where another role stands, and its answer.
#pragma once

#include "foundation/MapId.h"
#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_get_enemy_position : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_get_enemy_position) == 12);

struct [[gnu::packed]] NET_SIS_get_enemy_position : s_net_cmd {
    float x;
    float y;
    uint32_t extra;
    MapId mapId;
    int32_t result;
};
// The packed offsets build on an eight-byte header: x at 8, y at 12, extra at 16, the four-byte
// mapId at 20 and result at 24.
static_assert(offsetof(NET_SIS_get_enemy_position, mapId) == 20 && sizeof(NET_SIS_get_enemy_position) == 28);
