/*
 * Creates the one shared set of hooks on first use.
 */
#include "world/roles/RoleHooks.h"

RoleHooks& roleHooks() {
    static RoleHooks hooks;
    return hooks;
}
