// The messages about items that lie on the map.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/Message.h"

// Lays out the messages about ground items byte for byte as they travel, packed so that no gaps
// arise between fields. The assertions stop the build if a changed field shifts the layout.
struct [[gnu::packed]] NET_SIS_synchronize_item : s_net_cmd {
    ItemSerial serial;
    RoleId dropperId;
    RoleId ownerId;
    uint32_t ownerTeamId;
    Padding<4> unused;
    ItemTypeId typeId;
    uint32_t extra;
    WirePoint position;
    uint32_t fresh; ///< 1 when it has only just been dropped.
    uint8_t quality;
};
// From position on, 17 bytes remain: 12 for the point, 4 for fresh and 1 for quality.
static_assert(offsetof(NET_SIS_synchronize_item, position) == 40 && sizeof(NET_SIS_synchronize_item) == 57);

struct [[gnu::packed]] NET_SIS_role_ground_item_disappear : s_net_cmd {
    ItemSerial serial;
};
static_assert(sizeof(NET_SIS_role_ground_item_disappear) == 16);

struct [[gnu::packed]] NET_SIC_role_pickup_item : s_net_cmd {
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_role_pickup_item) == 16);

struct [[gnu::packed]] NET_SIS_role_pickup_item : s_net_cmd {
    Padding<4> unused;
    ItemSerial serial;
    uint32_t result;
};
// The 8 bytes of s_net_cmd, 4 unused, 8 of serial and 4 of result make 24.
static_assert(offsetof(NET_SIS_role_pickup_item, serial) == 12 && sizeof(NET_SIS_role_pickup_item) == 24);
