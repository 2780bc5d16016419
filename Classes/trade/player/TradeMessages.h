// The messages of a trade between two players.
#pragma once

#include "foundation/net/Message.h"

inline constexpr int kTradeSlots = 5;

enum TradeResult : int32_t {
    kTradeOk = 0,
    kTradeNoSuchPlayer = 1,
    kTradeBagFull = 2,
    kTradeRefused = 3,
    kTradeTooFar = 5,
    kTradeNotTrading = 6,
    kTradeBadItem = 7,
    kTradePartnerGone = 10,
    kTradeNotAccepting = 11,
    kTradeBusy = 12,
    kTradeUnavailable = 14,
};

enum class TradeAnswer : uint32_t { Accept = 0, Refuse = 1 };

struct [[gnu::packed]] NET_SIC_exchange_request : s_net_cmd {
    RoleId invitedId;
};
static_assert(sizeof(NET_SIC_exchange_request) == 12);

/// The inviter gets it too, as a receipt.
struct [[gnu::packed]] NET_SIS_exchange_request : s_net_cmd {
    RoleId inviterId;
};
static_assert(sizeof(NET_SIS_exchange_request) == 12);

struct [[gnu::packed]] NET_SIC_exchange_request_result : s_net_cmd {
    TradeAnswer answer;
    RoleId inviterId;
};
static_assert(sizeof(NET_SIC_exchange_request_result) == 16);

struct [[gnu::packed]] NET_SIS_exchange_request_result : s_net_cmd {
    TradeResult result;
    RoleId inviterId;
    RoleId invitedId;
};
static_assert(sizeof(NET_SIS_exchange_request_result) == 20);

struct [[gnu::packed]] NET_SIC_add_exchange : s_net_cmd {
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_add_exchange) == 16);

struct [[gnu::packed]] NET_SIS_add_exchange_to_src : s_net_cmd {
    TradeResult result;
    Padding<4> unused;
    ItemSerial serial;
    Below<uint32_t, kTradeSlots> slot; ///< One beyond the table is ignored.
};
static_assert(offsetof(NET_SIS_add_exchange_to_src, serial) == 16 && sizeof(NET_SIS_add_exchange_to_src) == 28);

/// A tagItem or a tagEquip follows, as the type id in it says.
struct [[gnu::packed]] NET_SIS_add_exchange_to_dest : s_net_cmd {
    RoleId partnerId;
    Below<uint8_t, kTradeSlots> slot; ///< One beyond the table is ignored.
    Padding<3> unused;
};
static_assert(sizeof(NET_SIS_add_exchange_to_dest) == 16);

struct [[gnu::packed]] NET_SIC_cancel_exchange_item : s_net_cmd {
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_cancel_exchange_item) == 16);

struct [[gnu::packed]] NET_SIS_cancel_exchange_item : s_net_cmd {
    TradeResult result;
    Padding<8> unused;
    ItemSerial serial;
};
static_assert(sizeof(NET_SIS_cancel_exchange_item) == 28);

struct [[gnu::packed]] NET_SIC_exchange_item_lock : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_exchange_item_lock : s_net_cmd {
    TradeResult result;
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_exchange_item_lock) == 16);

struct [[gnu::packed]] NET_SIC_exchange_verify : s_net_cmd {
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_exchange_verify) == 12);

struct [[gnu::packed]] NET_SIS_exchange_finish : s_net_cmd {
    TradeResult result;
};
static_assert(sizeof(NET_SIS_exchange_finish) == 12);

struct [[gnu::packed]] NET_SIC_exchange_cancel : s_net_cmd {};
struct [[gnu::packed]] NET_SIS_exchange_cancel : s_net_cmd {};
