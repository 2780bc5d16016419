// What the effects that travel from a caster to a target have in common: the wait, the flight and the hit.
#pragma once

#include "combat/effects/SkillEffect.h"

class HomingEffect : public SkillEffect {
public:
    bool initSkill(uint32_t skillId, const SkillInfo& info) override;
    /// Aims at the target. The flight begins when the caster's swing has had its time.
    void run(RoleId targetId) override;
    void update(float seconds) override;

protected:
    /// Sets a flight up.
    virtual void initRun(const Role& owner) = 0;
    virtual void advance(const Role& target, float seconds) = 0;

    /// Moves towards the point, and stops on reaching it.
    void flyTo(Vec2 point, float seconds);
    /// Hides the effect and makes it ready for the next run().
    void endFlight();
    void playHit() const;
    /// Negative while the effect waits.
    float secondsInFlight() const;

private:
    int skillId_ = kNoSkill;
    float flightTime_ = 0;
    bool active_ = false;
    bool launched_ = false;
};
