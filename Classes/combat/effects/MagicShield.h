// The effect of the mage's shield.
#pragma once

#include <cstdint>

class MagicShield {
public:
    static bool accept(uint32_t skillId);
};
