/*
 * Holds the one shared PackageHooks, created on first use.
 */
#include "items/inventory/PackageHooks.h"

PackageHooks& packageHooks() {
    static PackageHooks hooks;
    return hooks;
}
