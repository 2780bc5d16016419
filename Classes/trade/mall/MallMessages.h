// The messages of the item mall.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/Message.h"
#include "foundation/time/DwordTime.h"

/// The sheets that the server files goods under; the hot sheet is the client's own.
inline constexpr int kMallHomeSheets = 5;

/// One goods as the server lists it.
struct [[gnu::packed]] MallGoodsRecord {
    /// The bit of `flags` that lists the goods among the hot ones too.
    static constexpr uint8_t kHotFlag = 0x02;

    uint32_t goodsId;
    uint32_t price;
    uint32_t promotePrice;
    tagDWORDTime promoteStart;
    tagDWORDTime promoteEnd;
    tagDWORDTime shelfStart;
    tagDWORDTime shelfEnd;
    Padding<14> unused28;
    uint8_t flags;
    uint8_t echoTag;
    Padding<4> unused44;
    ItemTypeId itemTypeId;
    /// A goods of another sheet is left out, and the rest of the list still read.
    Below<uint8_t, kMallHomeSheets> homeSheet;
    Padding<3> unused53;
};
static_assert(offsetof(MallGoodsRecord, promoteStart) == 12 && offsetof(MallGoodsRecord, shelfEnd) == 24);
static_assert(offsetof(MallGoodsRecord, flags) == 42 && offsetof(MallGoodsRecord, echoTag) == 43);
static_assert(offsetof(MallGoodsRecord, itemTypeId) == 48 && offsetof(MallGoodsRecord, homeSheet) == 52);
static_assert(sizeof(MallGoodsRecord) == 56);

struct [[gnu::packed]] NET_SIC_mall_get : s_net_cmd {};
static_assert(sizeof(NET_SIC_mall_get) == 8);

/// So many MallGoodsRecord follow.
struct [[gnu::packed]] NET_SIS_mall_item : s_net_cmd {
    int32_t goodsCount;
};
static_assert(sizeof(NET_SIS_mall_item) == 12);

struct [[gnu::packed]] NET_SIC_mall_buy_item : s_net_cmd {
    uint32_t goodsId;
    /// What the client takes one piece to cost now: the promotional price while the promotion runs.
    uint32_t unitPrice;
    int16_t count;
    uint8_t echoTag;
};
static_assert(offsetof(NET_SIC_mall_buy_item, count) == 16 && sizeof(NET_SIC_mall_buy_item) == 19);

enum MallBuyResult : int32_t {
    kMallBuyOk = 0,
    kMallBuyGone = 1,
    kMallBuyRefused13 = 13,
    kMallBuyRefused59 = 59,
    kMallBuyRefused60 = 60,
    kMallBuyBagFull = -100,
    kMallBuyNoDiamonds = -200,
    kMallBuyRefused201 = -201,
};

struct [[gnu::packed]] NET_SIS_mall_buy_item : s_net_cmd {
    MallBuyResult result;
    /// Non-zero when the purchase cost nothing.
    uint32_t free;
};
static_assert(sizeof(NET_SIS_mall_buy_item) == 16);
