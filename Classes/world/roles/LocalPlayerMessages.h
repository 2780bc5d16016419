// The requests of the local player.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/Message.h"
#include "world/roles/LocalPlayerRecords.h"

// Packing leaves no gaps between the fields, so the struct's bytes are the message. The two walk
// messages fix the sizes of their parts: the header takes 8 bytes and a point 12, giving 32 here
// and 20 with a single point.
struct [[gnu::packed]] NET_SIC_mouse_walk : s_net_cmd {
    WirePoint from;
    WirePoint to;
};
static_assert(sizeof(NET_SIC_mouse_walk) == 32);

struct [[gnu::packed]] NET_SIC_stop_walk : s_net_cmd {
    WirePoint position;
};
static_assert(sizeof(NET_SIC_stop_walk) == 20);

struct [[gnu::packed]] NET_SIC_use_role_title : s_net_cmd {
    RoleId roleId;
    int32_t titleId;
    // Fills the message up to 20 bytes: 8 of header, 4 each for role and title, and these 4.
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_use_role_title) == 20);

struct [[gnu::packed]] NET_SIC_get_role_titles : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_get_role_titles) == 12);

// The header alone is the whole request.
struct [[gnu::packed]] NET_SIC_get_active_info : s_net_cmd {};

struct [[gnu::packed]] NET_SIC_role_active_receive : s_net_cmd {
    int32_t giftIndex;
};
static_assert(sizeof(NET_SIC_role_active_receive) == 12);

struct [[gnu::packed]] NET_SIC_active_done : s_net_cmd {
    int32_t activityIndex;
    int32_t rewardKind;
};
static_assert(sizeof(NET_SIC_active_done) == 16);

struct [[gnu::packed]] NET_SIC_pickup_leave_exp : s_net_cmd {
    uint16_t type;
    uint16_t key;
};
static_assert(sizeof(NET_SIC_pickup_leave_exp) == 12);
