/*
 * Holds the one set of hooks, created on first call.
 */
#include "world/ArenaHooks.h"

ArenaHooks& arenaHooks() {
    static ArenaHooks hooks;
    return hooks;
}
