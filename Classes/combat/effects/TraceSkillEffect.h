// An animated missile.
#pragma once

#include "combat/effects/HomingEffect.h"

class TraceSkillEffect : public HomingEffect {
public:
    bool initSkill(uint32_t skillId, const SkillInfo& info) override;
    void stop() override;

private:
    void initRun(const Role& owner) override;
    void advance(const Role& target, float seconds) override;

    // Filled by initSkill; initRun loops the first entry, so initSkill has to come before a
    // flight.
    AnimateList animations_;
};
