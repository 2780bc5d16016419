// The messages that say where the roles around the player are, and the one that moves the player to another map.
#pragma once

#include "foundation/MapId.h"
#include "foundation/net/Message.h"

#include <cmath>

/// Whether the peer sent a point at all: Vec2 is made of anything that comes, a number that is not one included.
inline bool isFinite(const WirePoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

struct [[gnu::packed]] NET_SIC_load_complete : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_synchronize_walk : s_net_cmd {
    RoleId roleId;
    WirePoint start;
    WirePoint destination;
    float secondsWalked;
    float speed; ///< In points per second, unlike the speeds among the attributes.
};
static_assert(sizeof(NET_SIS_synchronize_walk) == 44);

struct [[gnu::packed]] NET_SIS_synchronize_stand : s_net_cmd {
    RoleId roleId;
    WirePoint position;
    WirePoint facing;
};
static_assert(sizeof(NET_SIS_synchronize_stand) == 36);

/// The ids of the roles that have left the view fill the rest of the message.
struct [[gnu::packed]] NET_SIS_remove_remote : s_net_cmd {};

enum class SpecialMove : uint32_t { KnockedBack = 0, Charge = 1, Placed = 2 };

struct [[gnu::packed]] NET_SIS_special_move : s_net_cmd {
    SpecialMove kind;
    RoleId roleId;
    WirePoint point;
};
static_assert(sizeof(NET_SIS_special_move) == 28);

struct [[gnu::packed]] NET_SIS_hit_target : s_net_cmd {
    RoleId attackerId;
    RoleId targetId;
};
static_assert(sizeof(NET_SIS_hit_target) == 16);

struct [[gnu::packed]] NET_SIS_goto_new_map : s_net_cmd {
    MapId mapId;
    WirePoint position;
    WirePoint facing;
};
static_assert(sizeof(NET_SIS_goto_new_map) == 36);
