/*
 * Plays the animation that matches the role's facing when run() is called; subclasses can change
 * how through play().
 */
#include "combat/effects/OctSkillEffect.h"

#include "render/Sprite.h"
#include "world/animation/BSAnimate.h"
#include "world/animation/Direction.h"
#include "world/roles/Role.h"

bool OctSkillEffect::initSkill(uint32_t, const SkillInfo& info) {
    ensure(info.DirType == kEightDirections && info.hasEffectFile());
    follows_ = info.isOnTarget();
    // Only the drawn directions are loaded. flipOctDir() maps a facing to one of them, and
    // flipOctDirSprite() turns the sprite to match.
    animations_ = takeAnimations(kAnimsOctEffect, info.EffectFile, kDrawnOctDirs);
    addToMap();
    return true;
}

void OctSkillEffect::run(RoleId roleId) {
    const Role* role = startOn(roleId);
    if (!role)
        return;
    const eOctDir facing{role->getRoleDir()};
    flipOctDirSprite(facing, {node_});
    play(animations_[flipOctDir(facing)]);
}
