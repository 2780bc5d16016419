// An effect that is played once in the direction in which its role faces.
#pragma once

#include "combat/effects/SkillEffect.h"

class OctSkillEffect : public SkillEffect {
public:
    bool initSkill(uint32_t skillId, const SkillInfo& info) override;
    void run(RoleId roleId) override;
    void stop() override { hide(); }

protected:
    virtual void play(BSAnimate* animation) { playOnce(animation); }

private:
    AnimateList animations_;
};
