/*
 * Every caller gets the same hooks, built on first use.
 */
#include "world/effects/EffectsHooks.h"

EffectsHooks& effectsHooks() {
    static EffectsHooks hooks;
    return hooks;
}
