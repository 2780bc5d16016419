// A mage's bolt: a missile of particles for the first variant of the attack, and a beam for any other.
#pragma once

#include "combat/effects/HomingEffect.h"

namespace engine {
class ParticleSystem;
}

class TraceSkillParticle : public HomingEffect {
public:
    static constexpr int kParticleIndex = 0;

    TraceSkillParticle();
    ~TraceSkillParticle() override;

    bool initSkill(uint32_t skillId, const SkillInfo& info) override;
    void stop() override;
    void setEffectIdx(int index) override { effectIdx_ = index; }

private:
    bool isLaser() const { return effectIdx_ != kParticleIndex; }
    void initRun(const Role& owner) override;
    void advance(const Role& target, float seconds) override;

    int effectIdx_ = -1;
    Ref<engine::ParticleSystem> particles_;
    Ref<Node> laser_;
    Ref<Node> beam_;
};
