/*
 * Answers the player's skill requests and carries their effects through over time. onSkill checks
 * the request, replies, takes the mana and then leaves the blow to a timer, from which land picks
 * the victims and hit rolls the damage for each. Delayed steps carry ids and look the roles up
 * again, because a role may be gone by then. A skill without a row in SampleSkill becomes a
 * search, which ends in a signal and a kill. tick runs the shield's time and the slow recovery.
 */
#include "combat/SampleCombat.h"

#include "app/roles/RoleListAnswers.h"
#include "combat/SampleMonsters.h"
#include "combat/SampleSkills.h"
#include "combat/skills/SkillManager.h"
#include "foundation/db/Query.h"
#include "world/SampleWorld.h"

// What a cast needs after its request is over. The timer keeps a copy, so it holds ids and values,
// not pointers to a role or to the query's row.
struct SampleCombat::Cast {
    int skillId = kNoSkill;
    RoleId targetId = kNoId;
    /// In percent of the player's damage.
    int power = 0;
    /// Around the target; 0 hits it alone.
    float radius = 0;
    // Picks the special effect: "shield", "charge", "combo", "repel" or "poison". With other text
    // the cast does plain damage.
    std::string extra;
};

namespace {

// These go out as the reply's result, where 0 means that the cast goes ahead.
constexpr int kResultNotNow = 13;
constexpr int kResultNoMana = 305;
constexpr int kResultBadTarget = 1000;

// A basic attack takes 0.55 seconds to come back, and a mage's as long as its beam lasts.
constexpr int kMeleeAttackSpeed = 470;
constexpr int kMageAttackSpeed = 355;

// A player of level 30 without a bonus has an attack of 14 + 2 * 30 = 74.
constexpr int kBaseDamage = 14;
constexpr int kDamagePerLevel = 2;
constexpr int kComboLength = 3;
constexpr double kCriticalChance = 0.15;

// In units per second: a target 200 away adds half a second of flight.
constexpr float kMissileSpeed = 400;
constexpr float kChargeGap = 50;
constexpr float kRepelDistance = 90;
constexpr float kStunSeconds = 2;

constexpr uint32_t kPoisonBuff = 1030701;
constexpr int kPoisonTicks = 5;
constexpr int kShieldSeconds = 20;
constexpr int kMillisecondsPerSecond = 1000;

constexpr float kRecoverySeconds = 2;
constexpr int kRecoveryPercent = 3;

// Takes null, so that the result of a find can go straight in. Players count as foes too; land
// keeps them out of the area.
bool isFoe(const SampleRole* role) {
    return role && !role->isDead() && (role->isPlayer() || role->kind == WireCreatureKind::Monster);
}

const RegisterAnswers<SampleCombat> registration;

} // namespace

SampleCombat::SampleCombat(StandInServer& server) : Answers(server), world_(feature<SampleWorld>()) {
    answer(&SampleCombat::onSkill, &SampleCombat::onInterrupt);
    // The shield is forgotten without a message, so the next raiseShield has no old buff to
    // remove.
    world_.entered.connect([this] { shieldBuff_ = 0; });
    feature<RoleListAnswers>().describingRole.connect([](NET_SIS_get_role_init_state_att& role) {
        role.attackSpeed = role.roleClass == kClassMage ? kMageAttackSpeed : kMeleeAttackSpeed;
    });
}

void SampleCombat::onSkill(const NET_SIC_skill& request) {
    PlayerState& player = world_.player();
    const SkillData& skill = SkillManager::getInstance()->getSkillData(static_cast<int>(request.skillId));
    const SampleRole* target = world_.find(request.targetId);
    NET_SIS_skill reply{
        .casterId = player.id, .targetId = request.targetId, .skillId = request.skillId, .comboOver = 1};
    // A refusal leaves position, mana and combo as they were. Past this check the target is not
    // null, since refusalOf turns null into a result other than 0, and the code below relies on
    // that.
    reply.result = refusalOf(skill, target);
    if (reply.result != 0)
        return send(reply);
    player.position = request.position;

    Query query("SELECT * FROM SampleSkill WHERE base = ?1", skillBaseOf(skill.ID));
    const Row* row = query.next();
    // Such a skill costs no mana here, and its reply keeps comboOver at 1.
    if (!row) {
        send(reply);
        return search(skill, target->id);
    }
    // Each level adds a tenth of the table's power: 100 gives 100 at level 1 and 100 * 14 / 10 =
    // 140 at level 5.
    const int power = row->integer("power") * (9 + skillLevelOf(skill.ID)) / 10;
    const Cast cast{skill.ID, target->id, power, row->real("radius"), row->text("extra")};
    // This moves the combo counter on, so it must run once per accepted cast and before the reply
    // goes out.
    reply.comboOver = continuesCombo(cast) ? 0 : 1;
    send(reply);
    if (skill.MP > 0)
        world_.setMp(player.id, player.mp - skill.MP);
    if (cast.extra == "shield")
        return raiseShield(request.skillId);
    // The charge moves the player first, so a flight time below is measured from the new position.
    if (cast.extra == "charge")
        charge(*target);
    const bool flies = skill.EffectType == kEffectHoming;
    const float flight = flies ? glm::distance(player.position, target->position) / kMissileSpeed : 0;
    server().after(row->real("lands") + flight, [this, cast] { land(cast); });
}

// The first reason that applies wins: state, then mana, then target. Search skills need not be
// learned. Skills that are not aimed at an enemy still need a target that exists.
int SampleCombat::refusalOf(const SkillData& skill, const SampleRole* target) {
    const PlayerState& player = world_.player();
    const bool known = isSearchSkill(skill.ID) || feature<SampleSkills>().knows(skill.ID);
    if (player.isDead() || !known || skill.Passive)
        return kResultNotNow;
    if (player.mp < skill.MP)
        return kResultNoMana;
    return !target || (skill.SkillTarget == kSkillOnEnemy && !isFoe(target)) ? kResultBadTarget : 0;
}

// Combo casts in a row count 1, 2, 0, so the first two report that the combo goes on and the third
// ends it. Another skill sets the count back to 0.
bool SampleCombat::continuesCombo(const Cast& cast) {
    comboBlows_ = cast.extra == "combo" ? (comboBlows_ + 1) % kComboLength : 0;
    return comboBlows_ != 0;
}

void SampleCombat::charge(const SampleRole& target) {
    PlayerState& player = world_.player();
    const Vec2 way = target.position - player.position;
    // Stops 50 short of the target: from 200 away the player moves 150. Closer than 50, the min
    // makes the goal the player's own position instead of a step back.
    const Vec2 goal = target.position - engine::normalizedOrZero(way) * std::min(kChargeGap, glm::length(way));
    if (!world_.isClear(player.position, goal))
        return;
    player.position = goal;
    send(NET_SIS_special_move{.kind = SpecialMove::Charge, .roleId = player.id, .point = goal});
}

void SampleCombat::land(const Cast& cast) {
    const SampleRole* target = world_.find(cast.targetId);
    if (!world_.isEntered() || !target || target->map != world_.player().map)
        return;
    // Ids are gathered first and looked up again before each hit, so that a strike may change the
    // roles without upsetting the loop.
    std::vector<RoleId> victims;
    for (const SampleRole* role : world_.rolesOnMap()) {
        // With a radius of 0 this is false for every role, which leaves the target alone. A target
        // that has died meanwhile is not hit, but still marks the centre of the area.
        const bool inArea = !role->isPlayer() && glm::distance(role->position, target->position) < cast.radius;
        if (isFoe(role) && (role == target || inArea))
            victims.push_back(role->id);
    }
    for (const RoleId id : victims) {
        if (SampleRole* victim = world_.find(id))
            hit(cast, *victim);
    }
}

void SampleCombat::hit(const Cast& cast, SampleRole& victim) {
    const PlayerState& player = world_.player();
    const bool critical = std::bernoulli_distribution(kCriticalChance)(random_);
    const int damage = rollDamage(cast.power) * (critical ? 2 : 1);
    // Foretells whether the victim survives, so it has to come before the strike. Survivors fight
    // back and take the side effect; a chosen target that dies ends the combo.
    if (damage < victim.hp) {
        SampleMonsters& monsters = feature<SampleMonsters>();
        monsters.provoke(victim);
        // The role that is named first is the one that flinches.
        send(NET_SIS_hit_target{.attackerId = victim.id, .targetId = player.id});
        if (cast.extra == "charge")
            monsters.stun(victim, kStunSeconds);
        if (cast.extra == "repel")
            monsters.repel(victim, kRepelDistance);
        // Damage of 74 gives 74 / 5 + 1 = 15 a second for five seconds. The 1 keeps small blows
        // from poisoning for nothing.
        if (cast.extra == "poison")
            poison(victim.id, damage / kPoisonTicks + 1, kPoisonTicks);
    } else if (victim.id == cast.targetId) {
        comboBlows_ = 0;
    }
    world_.strike({player.id, victim.id, damage, static_cast<uint32_t>(cast.skillId), critical});
}

int SampleCombat::rollDamage(int power) {
    const PlayerState& player = world_.player();
    const int attack = kBaseDamage + kDamagePerLevel * player.level + player.attackBonus;
    // Passive skills add points to the roll: with a bonus of 6 it runs from 96 to 116 percent.
    const int percent = std::uniform_int_distribution(90, 110)(random_) + feature<SampleSkills>().bonusPercent();
    return attack * power * percent / 10'000;
}

// Strikes once a second by scheduling itself again. The full count marks the first call, which
// shows the buff; the last tick, or a victim that is dead or gone, takes it away.
void SampleCombat::poison(RoleId victimId, int damage, int ticksLeft) {
    if (ticksLeft == kPoisonTicks)
        send(NET_SIS_add_role_buffer{.roleId = victimId, .buffId = kPoisonBuff});
    server().after(1, [=, this] {
        world_.strike({.sourceId = world_.player().id, .targetId = victimId, .damage = damage});
        if (ticksLeft > 1 && isFoe(world_.find(victimId)))
            poison(victimId, damage, ticksLeft - 1);
        else
            send(NET_SIS_remove_role_buffer{.roleId = victimId, .buffId = kPoisonBuff});
    });
}

void SampleCombat::raiseShield(uint32_t buffId) {
    constexpr int kMilliseconds = kShieldSeconds * kMillisecondsPerSecond;
    // One shield is tracked at a time, so the old buff must go before its id is overwritten.
    if (isShielded())
        send(NET_SIS_remove_role_buffer{.roleId = world_.player().id, .buffId = shieldBuff_});
    shieldBuff_ = buffId;
    shieldSecondsLeft_ = kShieldSeconds;
    send(NET_SIS_add_role_buffer{
        .roleId = world_.player().id, .buffId = buffId, .totalTime = kMilliseconds, .timeLeft = kMilliseconds});
}

void SampleCombat::search(const SkillData& skill, RoleId objectId) {
    // The timer remembers its own number. An interruption or a newer search raises searchCount_,
    // and the older timer then finds a mismatch and does nothing.
    server().after(skill.CD, [this, objectId, count = ++searchCount_] {
        const SampleRole* object = world_.find(objectId);
        if (count != searchCount_ || !object || object->isDead())
            return;
        // Listeners get the object before the kill, while the pointer from the lookup still holds.
        searched.emit(*object);
        world_.kill(objectId, world_.player().id);
    });
}

void SampleCombat::tick(float elapsed) {
    const PlayerState& player = world_.player();
    if (!world_.isEntered())
        return;
    shieldSecondsLeft_ -= elapsed;
    // The exchange clears the shield and puts its old id into the message in one step, so the
    // removal is sent once.
    if (isShielded() && (shieldSecondsLeft_ < 0 || player.isDead()))
        send(NET_SIS_remove_role_buffer{.roleId = player.id, .buffId = std::exchange(shieldBuff_, 0)});

    const bool spent = player.mp < player.maxMp || player.hp < player.maxHp;
    // At full health and mana the timer is held at 2 seconds, so the first recovery comes that
    // long after a loss. While recovery is barred the timer runs on below 0, and recovery then
    // comes with the first tick that allows it.
    secondsToRecovery_ = spent ? secondsToRecovery_ - elapsed : kRecoverySeconds;
    if (secondsToRecovery_ > 0 || player.isDead() || !world_.wandering)
        return;
    secondsToRecovery_ = kRecoverySeconds;
    world_.setMp(player.id, player.mp + player.maxMp * kRecoveryPercent / 100);
    // Mana comes back during a fight as well, health does not. A maximum of 1000 gives 30 each
    // time.
    if (!feature<SampleMonsters>().isFighting())
        world_.setHp(player.id, player.hp + player.maxHp * kRecoveryPercent / 100);
}
