// The requests for the names of roles and guilds, and their answers.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_role_set_some_name : s_net_cmd {
    Padding<4> unused;
    uint32_t count; ///< So many role ids follow.
};
static_assert(sizeof(NET_SIC_role_set_some_name) == 16);

struct [[gnu::packed]] WireRoleName {
    RoleId roleId;
    Utf16Field<32> name;
};
static_assert(sizeof(WireRoleName) == 68);

struct [[gnu::packed]] NET_SIS_role_get_some_name : s_net_cmd {
    Padding<4> unused;
    uint32_t count; ///< So many WireRoleNames follow.
};
static_assert(sizeof(NET_SIS_role_get_some_name) == 16);

struct [[gnu::packed]] NET_SIC_get_guild_name : s_net_cmd {
    uint32_t guildId;
};
static_assert(sizeof(NET_SIC_get_guild_name) == 12);

/// The name follows as terminated UTF-16.
struct [[gnu::packed]] NET_SIS_get_guild_name : s_net_cmd {
    uint32_t guildId;
};
static_assert(sizeof(NET_SIS_get_guild_name) == 12);
