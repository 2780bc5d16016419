/*
 * Times an effect's flight from its owner to a target. run() only sets the target and arms the
 * effect; update() then counts the delay, calls initRun() once and hands each further frame to the
 * subclass's advance(). When the target no longer exists, the flight is stopped.
 */
#include "combat/effects/HomingEffect.h"

#include "combat/skills/SkillManager.h"
#include "foundation/audio/AudioPlayer.h"
#include "render/Sprite.h"
#include "world/animation/AnimationPlayer.h"
#include "world/roles/Role.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr float kSpeed = 400;
constexpr float kDelaySeconds = 0.3F;

} // namespace

bool HomingEffect::initSkill(uint32_t skillId, const SkillInfo& info) {
    skillId_ = static_cast<int>(skillId);
    ensure(info.EffectType == kEffectHoming && info.DirType == kSingleAnimation && info.hasEffectFile());
    addToMap();
    return true;
}

// Arms the effect only when both ids are known. A call during a flight changes the target but
// doesn't restart the clock.
void HomingEffect::run(RoleId targetId) {
    followedId_ = targetId;
    active_ = active_ || (targetId != kNoId && ownerId_ != kNoId);
}

void HomingEffect::update(float seconds) {
    if (!active_)
        return;
    flightTime_ += seconds;
    // With frames of 0.25 s the first gives -0.05 and still waits, the second gives 0.2 and
    // launches.
    if (secondsInFlight() <= 0)
        return;
    RoleManager* roles = RoleManager::getInstance();
    // The exchange lets the setup run once per flight, and only when the owner has been found.
    if (const Role* owner = roles->findRole(ownerId_); owner && !std::exchange(launched_, true)) {
        initRun(*owner);
        node_->setVisible(true);
    }
    if (const Role* target = roles->findRole(followedId_))
        advance(*target, seconds);
    else
        stop();
}

void HomingEffect::flyTo(Vec2 point, float seconds) {
    const Vec2 position = node_->position();
    // A frame of 0.05 s covers 20 units. If less than that remains, the effect stops instead of
    // flying past the point.
    if (seconds * kSpeed > glm::distance(position, point))
        stop();
    else
        setPosition(getNewPosition(position, point - position, kSpeed, seconds));
}

void HomingEffect::endFlight() {
    // Resetting the clock and the launch flag gives the next run() its full delay and a new setup.
    active_ = false;
    launched_ = false;
    flightTime_ = 0;
    hide();
}

void HomingEffect::playHit() const {
    RoleManager* roles = RoleManager::getInstance();
    const Role* target = roles->findRole(followedId_);
    if (!target)
        return;
    const std::string& effect = SkillManager::getInstance()->getSkillData(skillId_).hitEffect;
    AnimationPlayer::getInstance()->runAnimation(target->getNode(), effect, {0, 0}, kZRoleEffect);
    // Only hits by the local player are heard, while the hit animation is shown for any owner.
    if (const std::string& sound = target->getCreatureInfo().hitSound; roles->isLocal(ownerId_) && !sound.empty())
        AudioPlayer::getSigletonPtr()->playerEffect(sound);
}

float HomingEffect::secondsInFlight() const {
    return flightTime_ - kDelaySeconds;
}
