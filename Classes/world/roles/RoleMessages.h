// The messages that change a role on the map, and the registry's requests.
#pragma once

#include "foundation/net/Message.h"
#include "foundation/time/DwordTime.h"
#include "world/roles/RoleTypes.h"

/// One part of a player's look.
struct [[gnu::packed]] WireDisplay {
    uint32_t value;
    Below<ePlayerDisplayAttr, kDisplayCount> kind; ///< One that does not fit is skipped.
    Padding<3> unused;
};
// Four bytes of value, one of kind and three of padding. WireLook is an array of these, so a wrong
// size would shift each part after the first.
static_assert(sizeof(WireDisplay) == 8);

using WireLook = std::array<WireDisplay, kDisplayCount>;

struct [[gnu::packed]] tagPrivilegeProto {
    uint32_t value;
    tagDWORDTime endTimes[10];
};
// Ten end times of four bytes each after the value: 4 + 40.
static_assert(sizeof(tagPrivilegeProto) == 44);

struct [[gnu::packed]] NET_SIC_get_remote_role_state : s_net_cmd {
    // The ids are not part of the struct, so its size covers the fixed part only. With three ids
    // of four bytes the message takes 12 + 12 = 24 bytes.
    uint32_t count; ///< So many role ids follow.
};
static_assert(sizeof(NET_SIC_get_remote_role_state) == 12);

struct [[gnu::packed]] NET_SIS_avatar_equip_change : s_net_cmd {
    RoleId roleId;
    uint32_t value;
    ePlayerDisplayAttr kind;
};
// The header takes 8 bytes, then 4 + 4 + 1. Without packing, the compiler would round the record
// up to 20.
static_assert(sizeof(NET_SIS_avatar_equip_change) == 17);

struct [[gnu::packed]] NET_SIS_avatar_equip : s_net_cmd {
    RoleId roleId;
    WireLook look;
    Padding<4> unused;
    uint32_t fashionShown;
};
// Header, id, padding and flag take 20 bytes, which leaves 24 for the look, or three parts.
// Changing kDisplayCount therefore breaks this check.
static_assert(sizeof(NET_SIS_avatar_equip) == 44);

struct [[gnu::packed]] NET_SIC_fashion : s_net_cmd {
    uint32_t show;
};
static_assert(sizeof(NET_SIC_fashion) == 12);

struct [[gnu::packed]] NET_SIS_set_role_state : s_net_cmd {
    RoleId roleId;
    uint32_t stateBits; ///< kStateBit values.
};
static_assert(sizeof(NET_SIS_set_role_state) == 16);

struct [[gnu::packed]] NET_SIS_unset_role_state : s_net_cmd {
    RoleId roleId;
    // The states to end; those not named here go on.
    uint32_t stateBits;
};
static_assert(sizeof(NET_SIS_unset_role_state) == 16);

struct [[gnu::packed]] NET_SIS_set_state : s_net_cmd {
    RoleId roleId;
    // One value of the enum, not a mask, so each state needs its own message.
    EState state;
};
static_assert(sizeof(NET_SIS_set_state) == 16);

struct [[gnu::packed]] NET_SIS_unset_state : s_net_cmd {
    RoleId roleId;
    EState state;
};
static_assert(sizeof(NET_SIS_unset_state) == 16);

struct [[gnu::packed]] NET_SIS_practice_to_all : s_net_cmd {
    RoleId firstId;
    RoleId secondId;
};
static_assert(sizeof(NET_SIS_practice_to_all) == 16);

struct [[gnu::packed]] NET_SIS_get_diaoxiang_name : s_net_cmd {
    // Each name fills 64 bytes, 32 units of two bytes, however short it is: 8 + 6 * 64 = 392. The
    // position decides which statue a name belongs to.
    Utf16Field<32> names[6];
};
static_assert(sizeof(NET_SIS_get_diaoxiang_name) == 392);

struct [[gnu::packed]] NET_SIS_change_pk_value : s_net_cmd {
    RoleId roleId;
    int32_t pkValue;
};
static_assert(sizeof(NET_SIS_change_pk_value) == 16);

struct [[gnu::packed]] NET_SIS_Team_Equip_Info : s_net_cmd {
    RoleId roleId;
    // Keeps fightPower at offset 20; without it the value would be read from offset 12.
    Padding<8> unused;
    int32_t fightPower;
};
static_assert(sizeof(NET_SIS_Team_Equip_Info) == 24);

struct [[gnu::packed]] NET_SIS_add_role_buffer : s_net_cmd {
    RoleId roleId;
    uint32_t buffId;
    int32_t totalTime;
    int32_t timeLeft;
};
static_assert(sizeof(NET_SIS_add_role_buffer) == 24);

struct [[gnu::packed]] NET_SIS_remove_role_buffer : s_net_cmd {
    RoleId roleId;
    uint32_t buffId;
};
static_assert(sizeof(NET_SIS_remove_role_buffer) == 16);

/// How the server classes a creature.
enum class WireCreatureKind : uint32_t { Monster = 1, Pet = 2, Npc = 3 };

struct [[gnu::packed]] NET_SIS_monster_type_change : s_net_cmd {
    RoleId roleId;
    WireCreatureKind kind;
};
static_assert(sizeof(NET_SIS_monster_type_change) == 16);

// Mounts.

struct [[gnu::packed]] NET_SIC_begin_ride : s_net_cmd {};
// Like the request to ride, this carries no role id, only the header.
struct [[gnu::packed]] NET_SIC_cancel_ride : s_net_cmd {};
struct [[gnu::packed]] NET_SIC_get_raid_att : s_net_cmd {};

struct [[gnu::packed]] NET_SIC_tog_ride : s_net_cmd {
    uint8_t kind;
};
static_assert(sizeof(NET_SIC_tog_ride) == 9);

struct [[gnu::packed]] NET_SIS_begin_ride : s_net_cmd {
    // Being static, it takes no room in the record, which stays at 8 + 4 * 4 bytes.
    static constexpr uint32_t kRefused = 26;

    // Here the mount's id comes first, while NET_SIS_get_raid_att has it last. The size check
    // can't notice two fields of equal size changing places.
    uint32_t rideId;
    int32_t level;
    RoleId roleId;
    uint32_t result;
};
static_assert(sizeof(NET_SIS_begin_ride) == 24);

struct [[gnu::packed]] NET_SIS_cancel_ride : s_net_cmd {
    RoleId roleId;
    uint32_t result;
};
static_assert(sizeof(NET_SIS_cancel_ride) == 16);

struct [[gnu::packed]] NET_SIS_tog_ride : s_net_cmd {
    int32_t value;
    int32_t count;
    // Zero means success; onTogRide ignores value and count otherwise.
    uint32_t result;
};
static_assert(sizeof(NET_SIS_tog_ride) == 20);

// Has no role id, because onSyncRideData applies it to the local player alone.
struct [[gnu::packed]] NET_SIS_get_raid_att : s_net_cmd {
    // Counted from 1, while the table of mounts starts at row 0.
    int32_t level;
    int32_t exp;
    uint32_t rideId;
};
static_assert(sizeof(NET_SIS_get_raid_att) == 20);
