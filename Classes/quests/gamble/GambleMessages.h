// The messages of the lucky draw.
#pragma once

#include "foundation/net/Message.h"

// The values index kListPrices and GambleMgr::prizes_ directly, so they must stay 0, 1, 2 without
// gaps, with kGambleTypeCount in step.
enum EGambleType : uint8_t { kGambleBronze = 0, kGambleSilver = 1, kGambleGold = 2 };
inline constexpr int kGambleTypeCount = 3;

struct [[gnu::packed]] NET_SIC_get_lottery : s_net_cmd {
    EGambleType type;
};
static_assert(sizeof(NET_SIC_get_lottery) == 9);

// Sent as four bytes. A value outside this list can still arrive, and GambleMgr::onGetLottery ends
// the draw for it without a tip.
enum class LotteryResult : uint32_t { Ok = 0, NoDrawsLeft = 1, BagFull = 2, Refused = 3 };

// Packed, since result starts at the odd offset 13: eight bytes of header, four of prizeIndex, one
// of type.
struct [[gnu::packed]] NET_SIS_get_lottery : s_net_cmd {
    int32_t prizeIndex;
    EGambleType type;
    LotteryResult result;
};
static_assert(offsetof(NET_SIS_get_lottery, result) == 13 && sizeof(NET_SIS_get_lottery) == 17);

struct [[gnu::packed]] NET_SIC_get_free_lottery_time : s_net_cmd {};
static_assert(sizeof(NET_SIC_get_free_lottery_time) == 8);

struct [[gnu::packed]] NET_SIS_get_free_lottery_time : s_net_cmd {
    int32_t seconds; ///< Until the next free draw; 0 or less when it is there.
};
static_assert(sizeof(NET_SIS_get_free_lottery_time) == 12);
