/*
 * Makes the one shared set of hooks on first use.
 */
#include "quests/dungeons/DungeonHooks.h"

DungeonHooks& dungeonHooks() {
    static DungeonHooks hooks;
    return hooks;
}
