/*
 * Builds the single shared set of hooks on the first call.
 */
#include "world/display/HudHooks.h"

HudHooks& hudHooks() {
    static HudHooks hooks;
    return hooks;
}
