// The messages of the consignment auction.
#pragma once

#include "foundation/net/Message.h"
#include "foundation/time/DwordTime.h"
#include "items/inspect/InspectMessages.h"

using ConsignmentId = uint32_t;

/// What a market query asks for.
enum E_Query_Type : uint32_t {
    kQueryEverything = 1,
    kQueryCategory = 3,
};

/// The columns "ItemType", "ItemTypeEx" and "ItemTypeReserved" of the item types, as a query filters by them.
enum EItemTypeServer : uint32_t {};
enum EItemTypeEx : uint32_t {};
enum EItemTypeReserved : uint32_t {};

/// One consignment, as the market and the own list carry it.
struct [[gnu::packed]] tag_own_paimai_info {
    ConsignmentId id;
    uint32_t second;
    uint32_t price;
    tagDWORDTime time;
    RoleId sellerId;
    uint8_t kept20;
    uint32_t kept21;
    tagEquipViewInfo item; ///< Its first field is the type id, for equipment and for other items alike.
    int16_t count;

    ItemTypeId typeId() const { return item.typeId; }
};
static_assert(offsetof(tag_own_paimai_info, kept21) == 21 && offsetof(tag_own_paimai_info, item) == 25);
static_assert(offsetof(tag_own_paimai_info, count) == 187 && sizeof(tag_own_paimai_info) == 189);

struct [[gnu::packed]] NET_SIC_paimai_query : s_net_cmd {
    E_Query_Type type;
    uint32_t filter;
    EItemTypeServer category;
    EItemTypeEx subCategory;
    EItemTypeReserved reserved;
};
static_assert(sizeof(NET_SIC_paimai_query) == 28);

struct [[gnu::packed]] NET_SIC_paimai_change_page : s_net_cmd {
    uint32_t pageIndex; ///< From 0.
};
static_assert(sizeof(NET_SIC_paimai_change_page) == 12);

struct [[gnu::packed]] NET_SIC_chaw_buy : s_net_cmd {
    ConsignmentId id;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_chaw_buy) == 16);

struct [[gnu::packed]] NET_SIC_begin_paimai : s_net_cmd {
    static constexpr uint32_t kKind = 101;

    ItemSerial serial;
    uint32_t kind;
    uint32_t price;
    uint8_t currency;
    uint8_t flag;
    Padding<7> unused;
};
static_assert(offsetof(NET_SIC_begin_paimai, currency) == 24 && sizeof(NET_SIC_begin_paimai) == 33);

struct [[gnu::packed]] NET_SIC_cancel_paimai : s_net_cmd {
    ConsignmentId id;
};
static_assert(sizeof(NET_SIC_cancel_paimai) == 12);

enum AuctionResult : uint32_t {
    kAuctionOk = 0,
    kAuctionNoMoney = 11,
    kAuctionShownAsTip = 17, ///< Has a text of its own besides the error code's.
};

struct [[gnu::packed]] NET_SIS_begin_paimai : s_net_cmd {
    AuctionResult result;
};
static_assert(sizeof(NET_SIS_begin_paimai) == 12);

struct [[gnu::packed]] NET_SIS_cancel_paimai : s_net_cmd {
    ConsignmentId id;
    AuctionResult result;
};
static_assert(sizeof(NET_SIS_cancel_paimai) == 16);

/// So many tag_own_paimai_info follow.
struct [[gnu::packed]] NET_SIS_paimai_query : s_net_cmd {
    int32_t pageCount;
    int32_t entryCount;
};
static_assert(sizeof(NET_SIS_paimai_query) == 16);

struct [[gnu::packed]] NET_SIS_chaw_buy : s_net_cmd {
    AuctionResult result;
};
static_assert(sizeof(NET_SIS_chaw_buy) == 12);

struct [[gnu::packed]] NET_SIS_delete_paimai : s_net_cmd {
    ConsignmentId id;
};
static_assert(sizeof(NET_SIS_delete_paimai) == 12);

/// A consignment of the local player's, which the server has just accepted. It names no seller, and orders the
/// record's fields its own way.
struct [[gnu::packed]] NET_SIS_add_paimai_info : s_net_cmd {
    ConsignmentId id;
    uint32_t second;
    uint32_t price;
    tagDWORDTime time;
    uint32_t kept21;
    uint8_t kept20;
    tagEquipViewInfo item;
    int16_t count;
};
static_assert(offsetof(NET_SIS_add_paimai_info, kept20) == 28 && offsetof(NET_SIS_add_paimai_info, item) == 29);
static_assert(offsetof(NET_SIS_add_paimai_info, count) == 191 && sizeof(NET_SIS_add_paimai_info) == 193);

/// So many tag_own_paimai_info follow.
struct [[gnu::packed]] NET_SIS_send_own_paimai_info : s_net_cmd {
    Padding<4> unused;
    int32_t entryCount;
};
static_assert(sizeof(NET_SIS_send_own_paimai_info) == 16);
