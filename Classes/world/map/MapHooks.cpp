/*
 * Holds the one set of hooks, built on the first call.
 */
#include "world/map/MapHooks.h"

MapHooks& mapHooks() {
    static MapHooks hooks;
    return hooks;
}
