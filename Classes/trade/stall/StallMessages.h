// The messages of the players' stalls.
#pragma once

#include "foundation/net/Message.h"
#include "foundation/time/DwordTime.h"

enum StallResult : int32_t {
    kStallOk = 0,
    kStallBadItem = 2,
    kStallLevelTooLow = 6,
    kStallNotAllowed = 7,
    kStallPractising = 9,
    kStallGone = 20,
    kStallSoldOut = 21,
    kStallOtherGoods = 22,
    kStallOtherPrice = 23,
    kStallTooFewLeft = 24,
    kStallBoundItem = 26,
    kStallNoMoney = 30,
    kStallBagFull = 31,
};

inline constexpr int kStallSlots = 10;
using StallSlot = Below<uint8_t, kStallSlots>;

/// All that most of the answers carry.
struct [[gnu::packed]] StallAnswer : s_net_cmd {
    StallResult result;
};
static_assert(sizeof(StallAnswer) == 12);

// Keeping a stall.

struct [[gnu::packed]] NET_SIC_stall_start : s_net_cmd {
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_stall_start) == 12);

struct [[gnu::packed]] NET_SIS_stall_start : StallAnswer {};

/// Offers the whole stack.
struct [[gnu::packed]] NET_SIC_stall_set_goods : s_net_cmd {
    ItemSerial serial;
    int64_t price;
    uint8_t slot;
};
static_assert(sizeof(NET_SIC_stall_set_goods) == 25);

struct [[gnu::packed]] NET_SIS_stall_set_goods : StallAnswer {};

struct [[gnu::packed]] NET_SIC_stall_unset_goods : s_net_cmd {
    uint8_t slot;
};
static_assert(sizeof(NET_SIC_stall_unset_goods) == 9);

struct [[gnu::packed]] NET_SIS_stall_unset_goods : StallAnswer {};

/// The title follows, as terminated UTF-16.
struct [[gnu::packed]] NET_SIC_stall_set_title : s_net_cmd {};
struct [[gnu::packed]] NET_SIS_stall_set_title : StallAnswer {};

struct [[gnu::packed]] NET_SIC_stall_set_finish : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_stall_set_finish : s_net_cmd {
    StallResult result;
    RoleId sellerId;
};
static_assert(sizeof(NET_SIS_stall_set_finish) == 16);

struct [[gnu::packed]] NET_SIC_stall_close : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_stall_close : s_net_cmd {
    StallResult result;
    RoleId sellerId;
};
static_assert(sizeof(NET_SIS_stall_close) == 16);

/// Somebody has bought from the own stall.
struct [[gnu::packed]] NET_SIS_stall_buy_message : s_net_cmd {
    Padding<4> unused;
    tagDWORDTime time;
    ItemTypeId typeId;
    int16_t count;
    int16_t price;
};
static_assert(offsetof(NET_SIS_stall_buy_message, time) == 12 && sizeof(NET_SIS_stall_buy_message) == 24);

// Visiting one.

struct [[gnu::packed]] NET_SIC_stall_get : s_net_cmd {
    RoleId sellerId;
};
static_assert(sizeof(NET_SIC_stall_get) == 12);

/// A tagItem follows, or a tagEquip when `isPlainItem` is 0, whatever the type id in it.
struct [[gnu::packed]] StallEntry {
    int64_t price;
    StallSlot slot; ///< One beyond the stall is skipped.
    uint8_t isPlainItem;
};
static_assert(sizeof(StallEntry) == 10);

struct [[gnu::packed]] NET_SIS_stall_get : s_net_cmd {
    StallResult result;
    RoleId sellerId;
    uint8_t entryCount; ///< So many StallEntry follow.
};
static_assert(sizeof(NET_SIS_stall_get) == 17);

struct [[gnu::packed]] NET_SIC_stall_buy : s_net_cmd {
    ItemSerial serial;
    int64_t price;
    RoleId sellerId;
    int16_t count;
    uint8_t slot;
    Padding<4> unused;
};
static_assert(offsetof(NET_SIC_stall_buy, slot) == 30 && sizeof(NET_SIC_stall_buy) == 35);

struct [[gnu::packed]] NET_SIS_stall_buy : StallAnswer {};

struct [[gnu::packed]] NET_SIS_stall_buy_refresh : s_net_cmd {
    RoleId sellerId;
    int16_t count;
    StallSlot slot; ///< One beyond the stall is ignored.
};
static_assert(sizeof(NET_SIS_stall_buy_refresh) == 15);

struct [[gnu::packed]] NET_SIC_stall_get_title : s_net_cmd {
    uint32_t count; ///< So many role ids follow.
};
static_assert(sizeof(NET_SIC_stall_get_title) == 12);

/// The title follows, as terminated UTF-16.
struct [[gnu::packed]] NET_SIS_stall_get_title : s_net_cmd {
    StallResult result;
    RoleId sellerId;
};
static_assert(sizeof(NET_SIS_stall_get_title) == 16);
