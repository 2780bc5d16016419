/*
 * Drives the monsters' side of a fight from a table of fights by monster id. A fight starts with
 * provoke, called by tick for a monster that sees the player and by SampleCombat for one that
 * survives a hit. On each tick carryOn lets the monster wait, chase or attack, and its answer
 * decides whether the entry stays. attack announces a blow, and land deals it a moment later if
 * the fight is still on.
 */
#include "combat/SampleMonsters.h"

#include "combat/SampleCombat.h"
#include "combat/skills/SkillManager.h"
#include "foundation/db/Query.h"
#include "world/SampleWorld.h"

namespace {

/// A monster gives up when the player is this far from its home.
constexpr float kLeash = 460;
// The wait between being provoked and the first blow.
constexpr float kReactionSeconds = 0.5F;
constexpr float kStepSeconds = 0.4F;
constexpr float kRestAfterFight = 3;

/// The client lets no monster walk during its blow.
constexpr float kBlowSeconds = 0.9F;
constexpr float kLandingSeconds = 0.45F;
// Twice the length of a blow, which leaves 0.9 seconds to follow the player before the next one.
constexpr float kReloadSeconds = 1.8F;
constexpr int kBlowsPerSpecial = 3;

/// A blow still lands on a player who has stepped back by this much.
constexpr float kSlack = 40;
constexpr double kMissChance = 0.1;
// A monster of level 5 starts from 10 + 4 * 5 = 30 before the roll and the player's defence.
constexpr int kBaseDamage = 10;
constexpr int kDamagePerLevel = 4;

const SkillData& skillOf(uint32_t id) {
    return SkillManager::getInstance()->getSkillData(static_cast<int>(id));
}

const RegisterAnswers<SampleMonsters> registration;

} // namespace

SampleMonsters::SampleMonsters(StandInServer& server) : Answers(server), world_(feature<SampleWorld>()) {
    world_.entered.connect([this] {
        // Ids from an earlier stay must not carry a fight over into this one.
        fights_.clear();
        readHabits();
    });
}

void SampleMonsters::readHabits() {
    for (const Row& row : Query("SELECT * FROM SampleMonster"))
        habits_[row.unsignedInteger("typeId")] = {row.unsignedInteger("skill"), row.unsignedInteger("special"),
                                                  row.real("sight")};
}

// Types without a row in SampleMonster don't fight. try_emplace leaves a running fight untouched;
// otherwise each hit, and each tick in sight, would start the reload again and hold back the blow.
void SampleMonsters::provoke(const SampleRole& monster) {
    if (habits_.contains(monster.typeId))
        fights_.try_emplace(monster.id, Fight{.reloadSeconds = kReactionSeconds});
}

void SampleMonsters::stun(SampleRole& monster, float seconds) {
    world_.stand(monster.id);
    send(NET_SIS_set_state{.roleId = monster.id, .state = kStateDizzy});
    server().after(seconds, [this, id = monster.id] { send(NET_SIS_unset_state{.roleId = id, .state = kStateDizzy}); });
    // A stun of 2 seconds keeps the monster busy for 2.4, so it doesn't move before the state is
    // lifted. Its reload runs on meanwhile.
    if (const auto fight = fights_.find(monster.id); fight != fights_.end())
        fight->second.busySeconds = seconds + kStepSeconds;
}

void SampleMonsters::repel(SampleRole& monster, float distance) {
    const Vec2 goal =
        monster.position + engine::normalizedOrZero(monster.position - world_.player().position) * distance;
    // Works on a monster that is already fighting, so provoke has to come first, as it does in
    // SampleCombat.
    const auto fight = fights_.find(monster.id);
    if (fight == fights_.end() || !world_.isClear(monster.position, goal))
        return;
    // With its old destination it would walk on from the new place.
    monster.destination.reset();
    monster.position = goal;
    // The longer pause wins, so a throw doesn't cut a stun short.
    fight->second.busySeconds = std::max(fight->second.busySeconds, kBlowSeconds);
    send(NET_SIS_special_move{.kind = SpecialMove::KnockedBack, .roleId = monster.id, .point = goal});
}

float SampleMonsters::distanceToPlayer(const SampleRole& role) const {
    return glm::distance(role.position, world_.player().position);
}

void SampleMonsters::tick(float elapsed) {
    if (!world_.isEntered())
        return;
    // This holds back new fights on sight; those under way go on below.
    if (world_.wandering && !world_.player().isDead()) {
        for (const SampleRole* role : world_.rolesOnMap()) {
            const auto habits = habits_.find(role->typeId);
            // A monster with a destination is left alone, such as one that has given up and is
            // walking home.
            if (habits != habits_.end() && distanceToPlayer(*role) < habits->second.sight && !role->destination)
                provoke(*role);
        }
    }
    // erase returns the next entry, so the loop has no step of its own. carryOn must not remove
    // entries itself, or the iterator would be lost.
    for (auto entry = fights_.begin(); entry != fights_.end();) {
        SampleRole* monster = world_.find(entry->first);
        const bool goesOn = monster && !monster->isDead() && carryOn(*monster, entry->second, elapsed);
        entry = goesOn ? std::next(entry) : fights_.erase(entry);
    }
}

bool SampleMonsters::carryOn(SampleRole& monster, Fight& fight, float elapsed) {
    // Renewed on each tick, so the full rest begins when the fight ends.
    monster.restSeconds = kRestAfterFight;
    fight.reloadSeconds -= elapsed;
    // Both timers run before the early return, so a busy monster reloads too.
    fight.busySeconds -= elapsed;
    if (fight.busySeconds > 0)
        return true;
    const PlayerState& player = world_.player();
    // The leash is measured from the monster's home to the player, wherever the monster itself
    // stands.
    if (player.isDead() || player.map != monster.map || glm::distance(player.position, monster.home) > kLeash) {
        world_.walk(monster.id, monster.home);
        return false;
    }
    const Habits& habits = habits_[monster.typeId];
    // Blows 0 and 1 are plain and blow 2 is special, then 3, 4 and 5 likewise. A type whose
    // special is 0 keeps to its plain skill.
    const bool special = habits.special != 0 && fight.blows % kBlowsPerSpecial == kBlowsPerSpecial - 1;
    const uint32_t skillId = special ? habits.special : habits.skill;
    const auto reach = static_cast<float>(skillOf(skillId).AttackRange);
    if (distanceToPlayer(monster) <= reach) {
        if (fight.reloadSeconds <= 0)
            attack(monster, fight, skillId);
        return true;
    }
    // Aims for four fifths of the reach, on the monster's own side: with a reach of 100 it stops
    // 80 from the player. If the way is blocked, it tries again after the step's pause.
    const Vec2 goal = player.position + glm::normalize(monster.position - player.position) * (reach * 0.8F);
    if (world_.isClear(monster.position, goal))
        world_.walk(monster.id, goal);
    fight.busySeconds = kStepSeconds;
    return true;
}

void SampleMonsters::attack(SampleRole& monster, Fight& fight, uint32_t skillId) {
    if (monster.destination)
        world_.stand(monster.id);
    // The old count is read before the assignment replaces the whole fight.
    fight = {.busySeconds = kBlowSeconds, .reloadSeconds = kReloadSeconds, .blows = fight.blows + 1};
    send(NET_SIS_skill{.casterId = monster.id, .targetId = world_.player().id, .skillId = skillId, .comboOver = 1});
    const int damage = kBaseDamage + kDamagePerLevel * monster.level;
    // The timer takes the id and not the reference, since the monster may be gone when the blow
    // lands.
    server().after(kLandingSeconds, [=, this, id = monster.id] { land(id, skillId, damage); });
}

void SampleMonsters::land(RoleId monsterId, uint32_t skillId, int damage) {
    const PlayerState& player = world_.player();
    const SampleRole* monster = world_.find(monsterId);
    // A fight that ended during the swing takes its blow with it.
    if (!fights_.contains(monsterId) || !monster || monster->map != player.map)
        return;
    const bool outOfReach = distanceToPlayer(*monster) > static_cast<float>(skillOf(skillId).AttackRange) + kSlack;
    const int rolled = damage * std::uniform_int_distribution(85, 115)(random_) / 100;
    // A quarter of the defence comes off, but a third of the blow gets through: 90 against a
    // defence of 200 leaves 40, against 400 it leaves 30.
    const int taken = std::max(rolled / 3, rolled - player.defenseBonus / 4);
    // A player out of reach is struck all the same, as a miss, so the client hears how the blow
    // ended.
    world_.strike({.sourceId = monsterId,
                   .targetId = player.id,
                   .damage = feature<SampleCombat>().isShielded() ? taken / 2 : taken,
                   .skillId = skillId,
                   .miss = outOfReach || std::bernoulli_distribution(kMissChance)(random_)});
}
