/*
 * Flies a looping animation from the caster towards wherever the target stands at each advance,
 * and plays the hit when stopped. HomingEffect supplies the flight and the hit, and this class the
 * picture.
 */
#include "combat/effects/TraceSkillEffect.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "world/animation/BSAnimate.h"
#include "world/roles/Role.h"

bool TraceSkillEffect::initSkill(uint32_t skillId, const SkillInfo& info) {
    animations_ = takeAnimations(kAnimsSinEffect, info.EffectFile, 1);
    return HomingEffect::initSkill(skillId, info);
}

void TraceSkillEffect::stop() {
    endFlight();
    playHit();
}

void TraceSkillEffect::initRun(const Role& owner) {
    setPosition(owner.getPosition());
    node_->runAction(engine::repeatForever(animations_.front()));
}

void TraceSkillEffect::advance(const Role& target, float seconds) {
    flyTo(target.getPosition(), seconds);
}
