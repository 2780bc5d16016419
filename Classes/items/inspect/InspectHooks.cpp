/*
 * Holds the one InspectHooks object, built on the first call.
 */
#include "items/inspect/InspectHooks.h"

InspectHooks& inspectHooks() {
    static InspectHooks hooks;
    return hooks;
}
