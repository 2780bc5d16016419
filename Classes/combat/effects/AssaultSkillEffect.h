// The effect of the warrior's charge.
#pragma once

#include <cstdint>

class AssaultSkillEffect {
public:
    static bool accept(uint32_t skillId);
};
