// What the world controller asks of the ladder arena above it: whether a change of map is to wait for the end of a
// result, and how a death counts during a fight of two sides. The ladder fills the hooks at start-up; until then a
// change of map goes ahead and a death is an ordinary one.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/Hook.h"

/// The hooks have the names and arguments of the calls that fill them.
struct ArenaHooks {
    /// Keeps a whole "NET_SIS_goto_new_map" for later while the ladder holds map changes; true when it has kept it.
    Hook<bool(ByteView message)> storeMapChange;
    /// During a three-on-three fight the local side's deaths are counted, and no death dialog is shown.
    Hook<bool()> isCountingDeaths;
    Hook<void()> addLocalDeathNum;
};

ArenaHooks& arenaHooks();
