// An effect of one animation, played once.
#pragma once

#include "combat/effects/SkillEffect.h"

class SinSkillEffect : public SkillEffect {
public:
    bool initSkill(uint32_t skillId, const SkillInfo& info) override;
    void run(RoleId roleId) override;
    void stop() override { hide(); }

private:
    AnimateList animations_;
};
