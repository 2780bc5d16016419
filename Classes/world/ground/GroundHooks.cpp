/*
 * Holds the one set of hooks, built on first use.
 */
#include "world/ground/GroundHooks.h"

GroundHooks& groundHooks() {
    static GroundHooks hooks;
    return hooks;
}
