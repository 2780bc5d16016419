/*
 * Holds the one set of hooks, made on the first call.
 */
#include "world/WorldFeatureHooks.h"

WorldFeatureHooks& worldFeatureHooks() {
    static WorldFeatureHooks hooks;
    return hooks;
}
