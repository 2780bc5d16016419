// The mage's shield, which forms once and then stays with the mage until it is stopped.
#pragma once

#include "combat/effects/SkillEffect.h"

class MagicShield : public SkillEffect {
public:
    static bool accept(uint32_t skillId) { return isShieldSkill(static_cast<int>(skillId)); }

    bool initSkill(uint32_t skillId, const SkillInfo& info) override;
    void run(RoleId roleId) override;
    void continueRun(RoleId roleId) override;
    void stop() override;
    bool isStoped() const override { return stopped_; }

private:
    bool raiseOn(RoleId roleId);
    void loop();

    AnimateList animations_;
    bool stopped_ = true;
};
