// What the items on the ground ask of the inventory and of automatic play, which lie above them. Those fill the
// hooks at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"

#include <string>

/// What a ground item shows of its type.
struct GroundItemLook {
    std::string name;
    /// A frame that the cache has.
    std::string iconFrame;
    /// Column "ItemTypeReserved", which chooses the colour of the name.
    int itemTypeReserved = 0;
};

struct GroundHooks {
    Hook<GroundItemLook(ItemTypeId typeId)> getItemLook;
    Hook<int(ItemTypeId typeId)> itemTypeReserved;
    Hook<bool()> isBagFull;
    Hook<bool()> isAutoAction;
    Hook<bool(ItemTypeId typeId)> IsAutoPickUpItem;
};

GroundHooks& groundHooks();
