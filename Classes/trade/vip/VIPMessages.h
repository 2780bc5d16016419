// The messages in which the server announces a player's VIP level.
#pragma once

#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIS_get_vip_level : s_net_cmd {
    RoleId roleId;
    /// Not bounded here: the window checks the levels that it shows.
    uint8_t vipLevel;
};
static_assert(offsetof(NET_SIS_get_vip_level, vipLevel) == 12 && sizeof(NET_SIS_get_vip_level) == 13);

struct [[gnu::packed]] NET_SIS_unset_vip_level : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_unset_vip_level) == 12);
