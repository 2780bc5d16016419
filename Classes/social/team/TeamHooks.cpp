/*
 * Holds the one set of hooks, built on first use and shared by all callers.
 */
#include "social/team/TeamHooks.h"

TeamHooks& teamHooks() {
    static TeamHooks hooks;
    return hooks;
}
