/*
 * Holds the one set of ladder hooks, created on first use.
 */
#include "quests/ladder/LadderHooks.h"

LadderHooks& ladderHooks() {
    static LadderHooks hooks;
    return hooks;
}
