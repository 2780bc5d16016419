#include "combat/effects/AssaultSkillEffect.h"

// TODO(skills): the effect and its skill ids.
bool AssaultSkillEffect::accept(uint32_t) {
    return false;
}
