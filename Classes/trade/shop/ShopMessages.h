// The messages of buying from, selling to and having equipment repaired by an NPC.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/Message.h"

// The sizes imply a header of 8 bytes: 8 + 4 for the role + 2 unused put count at 14, and 2 + 4 +
// 4 more make 24. Packing and padding fix this layout.
struct [[gnu::packed]] NET_SIC_buy_shop_item : s_net_cmd {
    RoleId npcRoleId;
    Padding<2> unused1;
    int16_t count;
    ItemTypeId typeId;
    Padding<4> unused2;
};
static_assert(offsetof(NET_SIC_buy_shop_item, count) == 14 && sizeof(NET_SIC_buy_shop_item) == 24);

// Has no count, so one request stands for one piece.
struct [[gnu::packed]] NET_SIC_buy_shop_equip : s_net_cmd {
    RoleId npcRoleId;
    Padding<8> unused1;
    ItemTypeId typeId;
    Padding<5> unused2;
};
static_assert(offsetof(NET_SIC_buy_shop_equip, typeId) == 20 && sizeof(NET_SIC_buy_shop_equip) == 29);

// The size covers the fixed part; count must equal the number of serials appended behind it.
struct [[gnu::packed]] NET_SIC_sell_to_shop : s_net_cmd {
    RoleId npcRoleId;
    uint32_t count; // so many ItemSerial follow
};
static_assert(sizeof(NET_SIC_sell_to_shop) == 16);

struct [[gnu::packed]] NET_SIC_equip_repair : s_net_cmd {
    RoleId npcRoleId;
};
static_assert(sizeof(NET_SIC_equip_repair) == 12);

// The numbers come over the wire and must not be renumbered. Other values can arrive as well.
enum class ShopResult : uint32_t { Success = 0, BagFull = 9, NotEnoughMoney = 11, NotForSale = 13 };

struct [[gnu::packed]] NET_SIS_feedback_from_shop : s_net_cmd {
    ShopResult result;
};
static_assert(sizeof(NET_SIS_feedback_from_shop) == 12);

enum class RepairResult : uint32_t { Success = 0, NotEnoughMoney = 168 };

struct [[gnu::packed]] NET_SIS_equip_repair : s_net_cmd {
    RepairResult result;
};
static_assert(sizeof(NET_SIS_equip_repair) == 12);
