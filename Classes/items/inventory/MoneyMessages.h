// The messages about the player's currencies and what was recharged and spent.
#pragma once

#include "foundation/net/Message.h"

// The s_net_cmd base takes 8 bytes, so the fields make 8 + 4 + 8 + 16 + 4 = 40. Without packing,
// silver would move from offset 12 to an aligned one and everything behind it would be read from
// the wrong bytes.
struct [[gnu::packed]] NET_SIS_get_role_init_state_money : s_net_cmd {
    int32_t bagGold;
    int64_t silver;
    // Holds the place of 16 bytes in the record, which puts baibaoGold at offset 36.
    Padding<16> unused;
    int32_t baibaoGold;
};
static_assert(sizeof(NET_SIS_get_role_init_state_money) == 40);

// 8 + 8 + 8 + 4 = 28 bytes; unpacked, the 64-bit fields would round the size up to 32.
struct [[gnu::packed]] NET_SIS_bag_silver : s_net_cmd {
    static constexpr int32_t kOtherPurse = 1;

    int64_t silver;
    int64_t change;
    int32_t purse;
};
static_assert(sizeof(NET_SIS_bag_silver) == 28);

struct [[gnu::packed]] NET_SIS_baibao_yuanbao : s_net_cmd {
    int32_t gold;
    int32_t change;
    uint32_t notRecharged;
};
static_assert(sizeof(NET_SIS_baibao_yuanbao) == 20);

struct [[gnu::packed]] NET_SIS_bag_yuanbao : s_net_cmd {
    int32_t gold;
    int32_t change;
};
static_assert(sizeof(NET_SIS_bag_yuanbao) == 16);

struct [[gnu::packed]] NET_SIS_exploits : s_net_cmd {
    int32_t exploits;
    int32_t change;
};
static_assert(sizeof(NET_SIS_exploits) == 16);

struct [[gnu::packed]] NET_SIS_totalconsume_yuanbao : s_net_cmd {
    int32_t totalSpent;
};
static_assert(sizeof(NET_SIS_totalconsume_yuanbao) == 12);

struct [[gnu::packed]] NET_SIS_update_role_script_data : s_net_cmd {
    RoleId roleId;
    uint32_t index;
    uint32_t value;
};
static_assert(sizeof(NET_SIS_update_role_script_data) == 20);

struct [[gnu::packed]] NET_SIS_Double_ChongZhi : s_net_cmd {
    // One byte behind the 8-byte base makes the size of 9.
    uint8_t flag;
};
static_assert(sizeof(NET_SIS_Double_ChongZhi) == 9);
