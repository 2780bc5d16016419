/*
 * Holds the program's one set of hooks, made at the first call.
 */
#include "combat/skills/SkillHooks.h"

SkillHooks& skillHooks() {
    static SkillHooks hooks;
    return hooks;
}
