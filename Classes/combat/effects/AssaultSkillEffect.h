// The trail of the warrior's charge, which stays with the warrior until it is stopped.
#pragma once

#include "combat/effects/OctSkillEffect.h"

class AssaultSkillEffect : public OctSkillEffect {
public:
    static bool accept(uint32_t skillId) { return isChargeSkill(static_cast<int>(skillId)); }

    bool initSkill(uint32_t skillId, const SkillInfo& info) override;

private:
    void play(BSAnimate* animation) override;
};
