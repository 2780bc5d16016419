/*
 * Holds the one set of hooks, built at first use.
 */
#include "combat/autoplay/AutoPlayHooks.h"

AutoPlayHooks& autoPlayHooks() {
    static AutoPlayHooks hooks;
    return hooks;
}
