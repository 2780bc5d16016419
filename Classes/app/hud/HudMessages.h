// The messages that change the local player's battle mode.
#pragma once

#include "foundation/net/Message.h"
#include "world/roles/RoleTypes.h"

struct [[gnu::packed]] NET_SIC_change_pk_value : s_net_cmd {
    uint32_t mode; ///< An eBattleMode.
};
static_assert(sizeof(NET_SIC_change_pk_value) == 12);

struct [[gnu::packed]] NET_SIS_change_pk_state : s_net_cmd {
    Padding<4> unused;
    Below<uint32_t, kBattleNone> mode;
    uint32_t result; ///< 0 when accepted.

    auto bounds() const { return std::tie(mode); }
};
static_assert(offsetof(NET_SIS_change_pk_state, mode) == 12 && sizeof(NET_SIS_change_pk_state) == 20);
