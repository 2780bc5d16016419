/*
 * Loops a directional effect on its role, leaving loading and the choice of direction to
 * OctSkillEffect.
 */
#include "combat/effects/AssaultSkillEffect.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "world/animation/BSAnimate.h"

bool AssaultSkillEffect::initSkill(uint32_t skillId, const SkillInfo& info) {
    ensure(info.EffectType == kEffectLasting);
    const bool loaded = OctSkillEffect::initSkill(skillId, info);
    // Set after the base call, which assigns it from info.isOnTarget().
    follows_ = true;
    return loaded;
}

void AssaultSkillEffect::play(BSAnimate* animation) {
    node_->runAction(engine::repeatForever(animation));
}
