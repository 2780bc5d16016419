/*
 * Holds the one shared set of hooks, created on first use.
 */
#include "items/character/CharacterHooks.h"

CharacterHooks& characterHooks() {
    static CharacterHooks hooks;
    return hooks;
}
