// The messages of rewards: the pending rewards by source, the online-time gifts, the daily sign-in, gift codes, the
// vitality gifts, the contests of a new server and the rewards for spending.
#pragma once

#include "foundation/net/Message.h"

/// Where a pending reward comes from. The server alone knows what each source means.
enum E_REWARDFROM : int32_t { kRewardFromFirst = 0, kRewardFromLast = 7 };
inline constexpr int kRewardSources = 8;
inline constexpr int kRewardsPerSource = 12;

/// One pending reward, kept as the server sends it. It is there when its first word is not 0.
struct [[gnu::packed]] tagRewardEntry {
    uint32_t first;
    std::array<uint8_t, 8> rest;
};
static_assert(sizeof(tagRewardEntry) == 12);

using RewardList = std::array<tagRewardEntry, kRewardsPerSource>;
using RewardLists = std::array<RewardList, kRewardSources>;

struct [[gnu::packed]] NET_SIC_get_reward_data : s_net_cmd {};
static_assert(sizeof(NET_SIC_get_reward_data) == 8);

struct [[gnu::packed]] NET_SIC_receive_reward : s_net_cmd {
    E_REWARDFROM source;
    Padding<1> unused;
};
static_assert(sizeof(NET_SIC_receive_reward) == 13);

struct [[gnu::packed]] NET_SIC_get_sign_reward : s_net_cmd {};
static_assert(sizeof(NET_SIC_get_sign_reward) == 8);

/// Claims the next online gift.
struct [[gnu::packed]] NET_SIC_get_new_role_gift : s_net_cmd {};
static_assert(sizeof(NET_SIC_get_new_role_gift) == 8);

/// Asks the server to start counting the online time of the gifts.
struct [[gnu::packed]] NET_SIC_begin_role_gift_time : s_net_cmd {};
static_assert(sizeof(NET_SIC_begin_role_gift_time) == 8);

/// A gift code that the player has typed; the server answers with the gift or a refusal.
struct [[gnu::packed]] NET_SIC_receive_serial_reward : s_net_cmd {
    TextField<32> code;
};
static_assert(sizeof(NET_SIC_receive_serial_reward) == 40);

struct [[gnu::packed]] NET_SIC_get_server_acitvity : s_net_cmd {};
static_assert(sizeof(NET_SIC_get_server_acitvity) == 8);

struct [[gnu::packed]] NET_SIC_get_server_acitvity_receive : s_net_cmd {
    int32_t reward; ///< As the server-activity window names it.
};
static_assert(sizeof(NET_SIC_get_server_acitvity_receive) == 12);

inline constexpr uint8_t kLastSpendingTier = 8;

struct [[gnu::packed]] NET_SIC_get_totalyuanbao_consume_reward : s_net_cmd {
    uint8_t tier;
};
static_assert(sizeof(NET_SIC_get_totalyuanbao_consume_reward) == 9);

/// One entry of one source's list. Entries outside the lists are ignored.
struct [[gnu::packed]] NET_SIS_update_reward_data : s_net_cmd {
    Below<int32_t, kRewardSources> source;
    Below<uint8_t, kRewardsPerSource> index;
    tagRewardEntry entry;
};
static_assert(offsetof(NET_SIS_update_reward_data, entry) == 13 && sizeof(NET_SIS_update_reward_data) == 25);

struct [[gnu::packed]] NET_SIS_receive_reward : s_net_cmd {};

/// Every list at once.
struct [[gnu::packed]] NET_SIS_get_reward_data : s_net_cmd {
    RewardLists lists;
};
static_assert(sizeof(NET_SIS_get_reward_data) == 8 + 1152);

struct [[gnu::packed]] NET_SIS_get_sign_reward : s_net_cmd {};

inline constexpr int32_t kNoGiftLeft = -1;

/// Where the online gifts stand.
struct [[gnu::packed]] NET_SIS_new_role_gift : s_net_cmd {
    int32_t nextGift;     ///< The order number of the next gift to claim; kNoGiftLeft when all are claimed.
    uint32_t secondsToGo; ///< Until the last gift.
    int32_t clockStarted; ///< 0 while the server does not count yet.
};
static_assert(sizeof(NET_SIS_new_role_gift) == 20);

struct [[gnu::packed]] NET_SIS_get_new_role_gift : s_net_cmd {};

enum class SerialResult : int32_t { Ok = 0, Used = 131, Unknown = 133 };

struct [[gnu::packed]] NET_SIS_receive_serial_reward : s_net_cmd {
    SerialResult result;
};
static_assert(sizeof(NET_SIS_receive_serial_reward) == 12);

struct [[gnu::packed]] NET_SIS_role_active_receive : s_net_cmd {
    int32_t giftIndex; ///< Not read.
    int32_t result;
};
static_assert(offsetof(NET_SIS_role_active_receive, result) == 12 && sizeof(NET_SIS_role_active_receive) == 16);

struct [[gnu::packed]] NET_SIS_update_sign_level : s_net_cmd {
    int32_t signInLevel;
};
static_assert(sizeof(NET_SIS_update_sign_level) == 12);

inline constexpr int kServerActivityRanks = 7;

/// The day of the contests of a new server, and the player's ranks in them yesterday.
struct [[gnu::packed]] NET_SIS_get_server_acitvity : s_net_cmd {
    int32_t day;
    WireArray<int32_t, kServerActivityRanks> ranks;
};
static_assert(offsetof(NET_SIS_get_server_acitvity, ranks) == 12 && sizeof(NET_SIS_get_server_acitvity) == 40);

struct [[gnu::packed]] NET_SIS_get_server_acitvity_receive : s_net_cmd {
    int32_t result;
};
static_assert(sizeof(NET_SIS_get_server_acitvity_receive) == 12);

struct [[gnu::packed]] NET_SIS_get_totalyuanbao_consume_reward : s_net_cmd {
    int32_t result;
};
static_assert(sizeof(NET_SIS_get_totalyuanbao_consume_reward) == 12);
