/*
 * Plays a forming animation once and then loops another on its role until stop(). run() goes
 * through both, while continueRun() starts with the loop, for a shield that was already up.
 */
#include "combat/effects/MagicShield.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "world/animation/BSAnimate.h"

namespace {

// The file's third animation is never played.
constexpr int kLoopAnimation = 0;
constexpr int kStartAnimation = 1;
constexpr int kAnimationCount = 3;

} // namespace

bool MagicShield::initSkill(uint32_t, const SkillInfo& info) {
    ensure(info.EffectType == kEffectLasting && info.hasEffectFile());
    follows_ = true;
    animations_ = takeAnimations(kAnimsSpecialEffect, info.EffectFile, kAnimationCount);
    addToMap();
    return true;
}

void MagicShield::run(RoleId roleId) {
    if (raiseOn(roleId))
        node_->runAction(engine::sequence({animations_[kStartAnimation], engine::call([this] { loop(); })}));
}

void MagicShield::continueRun(RoleId roleId) {
    if (raiseOn(roleId))
        loop();
}

void MagicShield::stop() {
    hide();
    stopped_ = true;
}

// Refuses while the shield is up, so a repeated run() doesn't form it again. If startOn() fails,
// stopped_ stays true and a later call can still raise it.
bool MagicShield::raiseOn(RoleId roleId) {
    if (!stopped_ || !startOn(roleId))
        return false;
    stopped_ = false;
    return true;
}

void MagicShield::loop() {
    node_->runAction(engine::repeatForever(animations_[kLoopAnimation]));
}
