#include "combat/effects/MagicShield.h"

// TODO(skills): the effect and its skill ids.
bool MagicShield::accept(uint32_t) {
    return false;
}
