// A row of the table "ShopData", and what the talk window is given to show it.
#pragma once

#include "foundation/GameTypes.h"

#include <array>

struct tagShopItemProto {
    bool isEmpty() const { return typeId == 0 || typeId == kNoId; }

    ItemTypeId typeId = kNoId;
    int32_t price = 0;
    int32_t specialCost = 0;
};

struct ShopRecord {
    static constexpr size_t kMostGoods = 100;

    uint32_t id = 0;
    int32_t spendType = 0;
    std::array<tagShopItemProto, kMostGoods> goods;
};

struct NpcShopData {
    uint32_t npcTypeId = 0;
    RoleId npcRoleId = kNoId;
    ShopRecord shop;
};
