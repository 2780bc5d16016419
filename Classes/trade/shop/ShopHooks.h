// What the shop asks of the NPC's talk window, which shows its goods. The talk window fills the hooks at start-up.
#pragma once

#include "foundation/Hook.h"

struct NpcShopData;

/// The hooks have the names and arguments of the calls that fill them.
struct ShopHooks {
    Hook<void()> open;
    Hook<void(const NpcShopData& shop)> setData;
};

ShopHooks& shopHooks();
