// What the inspection of another player asks of the item table and of the windows that show the player. The items
// and the profile fill the hook and connect to the signals at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"
#include "foundation/Signal.h"

struct InspectHooks {
    /// The worth of a type of item, by which the stars of the equipment are counted.
    Hook<int(ItemTypeId typeId)> itemWorth;

    // What the windows show of the inspected player.
    c_signal<void, RoleId> roleInfoShown;
    c_signal<void, RoleId> roleAttrShown;
    c_signal<void, RoleId> roleEquipShown;
};

InspectHooks& inspectHooks();
