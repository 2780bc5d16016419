/*
 * Turns the use of a skill or buff into a sound and an effect on the map. useAnims() reads the
 * skill's row, plays its sound, then finds or creates the effect kept for that caster and skill
 * and starts it. update() advances the effects each frame and drops those of roles that are gone.
 * The buff methods translate a buff into its skill and take the same path, so stopping a buff
 * stops the effect of that skill.
 */
#include "combat/effects/SkillAnimManager.h"

#include "combat/effects/AssaultSkillEffect.h"
#include "combat/effects/BossSkillManager.h"
#include "combat/effects/MagicShield.h"
#include "combat/effects/SinSkillEffect.h"
#include "combat/effects/TraceSkillEffect.h"
#include "combat/effects/TraceSkillParticle.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/db/Query.h"
#include "foundation/time/Clock.h"
#include "world/animation/BSAnimate.h"
#include "world/roles/Player.h"
#include "world/roles/RoleRegistry.h"

namespace {

/// The one creature that shoots a mage's particles.
constexpr uint32_t kParticleCreatureTypeId = 2211002;

SkillInfo readInfo(const Row& row) {
    // The start time is stored in milliseconds and kept in seconds: 250 becomes 0.25.
    return {.EffectFile = row.text("EffectFile"),
            .DirType = eEffectDirType{row.integer("DirType")},
            .EffectType = eSkillEffectType{row.integer("EffectType")},
            .animIdx1 = row.integer("animIdx1"),
            .animIdx2 = row.integer("animIdx2"),
            .music1 = row.text("music1"),
            .music2 = row.text("music2"),
            .MusicEffect = row.text("MusicEffect"),
            .musicStartTime = static_cast<float>(row.integer("musicStartTime")) / kMillisecondsInASecond};
}

bool isParticleCreature(RoleId id) {
    const Role* role = RoleManager::getInstance()->findRole(id);
    return role && role->getTypeId() == kParticleCreatureTypeId;
}

// Without an attack variant, as for buffs, only the particle creature shoots particles. With one,
// the caster must be a player of the mage class; a caster that can't be found gives false.
bool shootsParticles(RoleId casterId, int variant) {
    if (variant == Role::kNoAttackVariant)
        return isParticleCreature(casterId);
    const Player* player = RoleManager::getInstance()->findPlayer(casterId);
    return player && player->getAttribute(kAttrClass) == kClassMage;
}

// Null for a lasting skill that is neither a shield nor a charge; useAnims() then shows nothing.
std::unique_ptr<SkillEffect> createLastingEffect(uint32_t skillId) {
    if (MagicShield::accept(skillId))
        return std::make_unique<MagicShield>();
    return AssaultSkillEffect::accept(skillId) ? std::make_unique<AssaultSkillEffect>() : nullptr;
}

std::unique_ptr<SkillEffect> createEffect(uint32_t skillId, const SkillInfo& info, RoleId casterId, int variant) {
    // Tested before DirType, because a charge is also drawn in eight directions and would
    // otherwise become an effect that plays once.
    if (info.EffectType == kEffectLasting)
        return createLastingEffect(skillId);
    std::unique_ptr<SkillEffect> effect;
    if (info.EffectType == kEffectHoming && shootsParticles(casterId, variant))
        effect = std::make_unique<TraceSkillParticle>();
    else if (info.EffectType == kEffectHoming)
        effect = std::make_unique<TraceSkillEffect>();
    else if (info.DirType == kSingleAnimation)
        effect = std::make_unique<SinSkillEffect>();
    else if (info.DirType == kEightDirections)
        effect = std::make_unique<OctSkillEffect>();
    // A homing effect needs its owner to be set, since without one its run() never arms it.
    if (effect)
        effect->setOwner(casterId);
    return effect;
}

} // namespace

SkillAnimManager* SkillAnimManager::getInstance() {
    return &singleton<SkillAnimManager>();
}

SkillAnimManager::SkillAnimManager() = default;
SkillAnimManager::~SkillAnimManager() = default;

void SkillAnimManager::update(float seconds) {
    // Goes first, so that no effect is updated for a caster that has left.
    std::erase_if(effects_, [](const auto& entry) { return !RoleManager::getInstance()->findRole(entry.first); });
    for (const auto& [roleId, effects] : effects_) {
        for (const auto& [skillId, effect] : effects)
            effect->update(seconds);
    }
}

// Boss patterns are kept by their own manager and have to be cleared along with the effects.
void SkillAnimManager::clearAll() {
    effects_.clear();
    BossSkillManager::getInstance()->clearAll();
}

void SkillAnimManager::removeAllRemoteRoleSkill() {
    std::erase_if(effects_, [](const auto& entry) { return !RoleManager::getInstance()->isLocal(entry.first); });
}

void SkillAnimManager::useAnims(uint32_t skillId, RoleId casterId, RoleId targetId, bool resume, int variant) {
    const RoleManager* roles = RoleManager::getInstance();
    // Comes before the sound, so hidden roles are silent too.
    if (roles->isOtherEffectHidden() && !roles->isLocal(casterId))
        return;
    const SkillInfo info = getSkillInfoFromDB(skillId);
    if (!info.MusicEffect.empty())
        AudioPlayer::getSigletonPtr()->playerEffect(info.MusicEffect, info.musicStartTime);
    // A skill without an effect file has still played its sound by now.
    if (!info.hasEffectFile())
        return;

    // One effect is kept per caster and skill and used again, so casting the same skill twice
    // restarts or redirects it instead of adding a second.
    SkillEffect* effect = findSkillAnim(casterId, skillId);
    if (!effect) {
        std::unique_ptr<SkillEffect> created = createEffect(skillId, info, casterId, variant);
        // An effect that fails to load isn't stored, so the next use tries again.
        if (!created || !created->initSkill(skillId, info))
            return;
        effect = created.get();
        // Stored under the caster even when it is shown on the target, so stopAnims() has to be
        // given the caster's id.
        effects_[casterId][skillId] = std::move(created);
    }
    // Set on each use, since a kept effect may be used with another variant next time. The
    // particle creature has a fixed index instead.
    effect->setEffectIdx(isParticleCreature(casterId) ? TraceSkillParticle::kParticleIndex : variant);
    // A homing effect needs the target to fly to, even when isOnTarget() is false; effects that
    // aren't on the target are shown on the caster.
    const RoleId roleId = info.isOnTarget() || info.EffectType == kEffectHoming ? targetId : casterId;
    if (resume)
        effect->continueRun(roleId);
    else
        effect->run(roleId);
}

void SkillAnimManager::stopAnims(RoleId roleId, uint32_t skillId) {
    if (SkillEffect* effect = findSkillAnim(roleId, skillId))
        effect->stop();
}

// Looks up with find() at both levels, so that asking about a role doesn't add an empty entry for
// it.
SkillEffect* SkillAnimManager::findSkillAnim(RoleId roleId, uint32_t skillId) const {
    const auto role = effects_.find(roleId);
    if (role == effects_.end())
        return nullptr;
    const auto found = role->second.find(skillId);
    return found == role->second.end() ? nullptr : found->second.get();
}

// An effect that was never created counts as stopped.
bool SkillAnimManager::isSkillStoped(uint32_t skillId, RoleId roleId) const {
    const SkillEffect* effect = findSkillAnim(roleId, skillId);
    return !effect || effect->isStoped();
}

// A buff whose skill id is 0 or less has no effect and is skipped, here as in the two methods
// below.
void SkillAnimManager::useBuffer(uint32_t buffId, RoleId roleId, RoleId targetId) {
    if (const int skillId = converBufferIdToSkillId(buffId); skillId > 0)
        useAnims(skillId, roleId, targetId, false, Role::kNoAttackVariant);
}

// Differs from useBuffer() only in resuming, which lets a shield skip its forming animation.
void SkillAnimManager::continueBufferAnims(uint32_t buffId, RoleId roleId, RoleId targetId) {
    if (const int skillId = converBufferIdToSkillId(buffId); skillId > 0)
        useAnims(skillId, roleId, targetId, true, Role::kNoAttackVariant);
}

void SkillAnimManager::stopBuffer(RoleId roleId, uint32_t buffId) {
    if (const int skillId = converBufferIdToSkillId(buffId); skillId > 0)
        stopAnims(roleId, skillId);
}

int SkillAnimManager::converBufferIdToSkillId(uint32_t buffId) {
    return RoleManager::getInstance()->getBuffData(buffId).skillId;
}

// Rows are read through the cache in infos_. An id without a row gives a default record, so
// callers needn't check for null.
SkillInfo SkillAnimManager::getSkillInfoFromDB(uint32_t skillId) {
    const SkillInfo* info = cachedRow(infos_, skillId, "SELECT * FROM SkillData WHERE ID = ?1", readInfo);
    return info ? *info : SkillInfo{};
}
