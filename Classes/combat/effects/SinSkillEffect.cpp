/*
 * Loads a single animation without directions and plays it once per run(), following its role only
 * when the effect belongs on the caster.
 */
#include "combat/effects/SinSkillEffect.h"

#include "world/animation/BSAnimate.h"

bool SinSkillEffect::initSkill(uint32_t, const SkillInfo& info) {
    ensure(info.DirType == kSingleAnimation && info.hasEffectFile());
    follows_ = info.isOnCaster();
    animations_ = takeAnimations(kAnimsSinEffect, info.EffectFile, 1);
    addToMap();
    return true;
}

void SinSkillEffect::run(RoleId roleId) {
    if (startOn(roleId))
        playOnce(animations_.front());
}
