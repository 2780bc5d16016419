/*
 * Holds both looks of the bolt under one node and picks between them at each run by isLaser. The
 * missile flies to the target and shows its hit in stop. The beam stays above the caster, turns
 * towards the target and shows its hit at the start. Whatever a run switches on or turns, stop
 * puts back for the next one.
 */
#include "combat/effects/TraceSkillParticle.h"

#include "foundation/config/CFGReader.h"
#include "layout/LayoutReader.h"
#include "layout/Timelines.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "ui/layout/ChildLookup.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTagParticles = 0;
constexpr int kTagBeam = 1;
constexpr auto kLaserTimeline = "anima";

constexpr Vec2 kAboveCaster{0, 60};
constexpr Vec2 kAboveTarget{0, 20};
constexpr float kBeamSeconds = 0.6F;

Ref<Node> readEffectLayout(std::string_view file) {
    return engine::readLayout(artPath("Effect", file)).root;
}

} // namespace

TraceSkillParticle::TraceSkillParticle() = default;
TraceSkillParticle::~TraceSkillParticle() = default;

bool TraceSkillParticle::initSkill(uint32_t skillId, const SkillInfo& info) {
    const Ref<Node> missile = readEffectLayout("lizi.ccbi");
    particles_ = childOf<engine::ParticleSystem>(missile, kTagParticles);
    laser_ = readEffectLayout("laserS.ccbi");
    beam_ = childOf(laser_, kTagBeam);
    if (!particles_ || !beam_)
        return false;
    particles_->stop();
    node_->addChild(missile);
    node_->addChild(laser_);
    return HomingEffect::initSkill(skillId, info);
}

// The rotation left by a beam would otherwise tilt the next missile. A beam plays no hit here,
// because initRun has already done so.
void TraceSkillParticle::stop() {
    endFlight();
    particles_->stop();
    node_->setRotation(0);
    beam_->setVisible(false);
    if (!isLaser())
        playHit();
}

void TraceSkillParticle::initRun(const Role& owner) {
    setPosition(owner.getPosition() + kAboveCaster);
    beam_->setVisible(isLaser());
    particles_->restart();
    if (!isLaser())
        return;
    particles_->stop();
    if (engine::Timelines* timelines = engine::Timelines::of(laser_))
        timelines->play(kLaserTimeline);
    playHit();
}

void TraceSkillParticle::advance(const Role& target, float seconds) {
    const Vec2 aim = target.getPosition() + kAboveTarget;
    if (!isLaser()) {
        beam_->setVisible(false);
        return flyTo(aim, seconds);
    }
    // The beam covers no distance, so time ends it, or the loss of its caster.
    if (!RoleManager::getInstance()->findRole(ownerId_) || secondsInFlight() > kBeamSeconds)
        return stop();
    // With the node at (0, 60) and the target at (100, 40), the aim is (100, 60) and the angle 0.
    // An aim straight above gives atan2 90 degrees and a rotation of -90.
    const Vec2 direction = aim - node_->position();
    node_->setRotation(-engine::toDegrees(std::atan2(direction.y, direction.x)));
}
