// The world's state and the changes to it. SampleWorldAnswers.cpp answers the client; SampleCrowd.cpp has the others.
#include "world/SampleWorld.h"

#include "ui/helpers/GameLookups.h"

#include <algorithm>

namespace {

constexpr int kHpPerLevel = 40;
constexpr int kMpPerLevel = 15;

const RegisterAnswers<SampleWorld> registration;

} // namespace

// The order matters. shown_ is cleared before populate() so that filling the maps sends nothing,
// and entered is emitted after it so that roles added by listeners are not cleared away. The
// client is sent to the map last, and hears of the roles once it reports that it has loaded.
void SampleWorld::enter(const PlayerState& player) {
    player_ = player;
    names_[player.id] = player.name;
    entered_ = true;
    shown_ = false;
    populate();
    entered.emit();
    send(NET_SIS_goto_new_map{.mapId = idOfMap(player_.map), .position = player_.position, .facing = player_.facing});
}

void SampleWorld::onDisconnected() {
    // Without shown_, tick() moves nobody and report() sends nothing; the roles stay in the table
    // until the next enter().
    entered_ = shown_ = false;
}

void SampleWorld::teleport(MapNumber map, Vec2 position) {
    // std::exchange() stores the new map and returns the old one, so this is true only if the two
    // differ. For kCurrentMap it is not reached, and the player's map stays as it is.
    const bool changesMap = map != kCurrentMap && std::exchange(player_.map, map) != map;
    player_.position = position;
    send(NET_SIS_goto_new_map{.mapId = idOfMap(player_.map), .position = position, .facing = player_.facing});
    if (changesMap)
        showMap();
}

// exp counts from the start of the present level. If two levels need 100 and 150, a gain of 270
// from 0 raises the player twice and leaves 20. At the last level the experience just adds up.
void SampleWorld::giveExp(int gain) {
    player_.exp += gain;
    const auto needed = [this] { return get_PlayerMaxExp(player_.roleClass, player_.level); };
    const auto hasNextLevel = [this] { return get_PlayerMaxExp(player_.roleClass, player_.level + 1) > 0; };
    while (hasNextLevel() && player_.exp >= needed()) {
        // The subtraction has to come before setLevel(), since needed() reads the present level.
        player_.exp -= needed();
        setLevel(player_.level + 1);
    }
    send(NET_SIS_change_role_exp{.exp = player_.exp, .gain = gain});
}

// Rising from 10 to 12 adds 2 * 40 to the maximum HP and 2 * 15 to the maximum MP; going down
// takes nothing away. The maxima are raised before HP and MP are filled, because setHp() and
// setMp() clamp to them. A dead player stays dead.
void SampleWorld::setLevel(int level) {
    const int before = std::exchange(player_.level, level);
    const int gained = std::max(0, level - before);
    player_.maxHp += gained * kHpPerLevel;
    player_.maxMp += gained * kMpPerLevel;
    send(NET_SIS_change_role_level{.roleId = player_.id, .level = level});
    sendOwnValue(OwnValue::MaxHp, player_.maxHp);
    sendOwnValue(OwnValue::MaxMp, player_.maxMp);
    if (!player_.isDead()) {
        setHp(player_.id, player_.maxHp);
        setMp(player_.id, player_.maxMp);
    }
    if (gained > 0)
        levelled.emit(before, level);
}

void SampleWorld::sendOwnValue(OwnValue type, int value) {
    send(NET_SIS_single_role_att_change{.change = {type, value}});
}

void SampleWorld::sendValue(const SampleRole& role, OwnValue own, RemoteValue remote, int value) {
    // The player is told apart by address, so callers must pass the role that find() returned and
    // not a copy of it.
    if (&role == &player_)
        sendOwnValue(own, value);
    else if (isInView(role))
        send(NET_SIS_single_remote_att_change{.roleId = role.id, .change = {remote, value}});
}

// Reaching 0 here makes the role dead but sends no death message, gives no experience and starts
// no respawn; kill() does those.
void SampleWorld::setHp(RoleId id, int hp) {
    if (SampleRole* role = find(id)) {
        role->hp = std::clamp(hp, 0, role->maxHp);
        sendValue(*role, OwnValue::Hp, kRemoteHp, role->hp);
    }
}

void SampleWorld::setMp(RoleId id, int mp) {
    if (SampleRole* role = find(id)) {
        role->mp = std::clamp(mp, 0, role->maxMp);
        sendValue(*role, OwnValue::Mp, kRemoteMp, role->mp);
    }
}

void SampleWorld::strike(const SampleBlow& blow) {
    const SampleRole* target = find(blow.targetId);
    if (!target || target->isDead())
        return;
    // For healing the damage is negative: -30 shows as a change of +30, cannot reach the branch
    // that kills, and raises the HP up to the maximum.
    const int damage = blow.miss ? 0 : blow.damage;
    send(NET_SIS_role_hp_change{.targetId = blow.targetId,
                                .cause = blow.skillId == kNoId ? HpChangeCause::Other : HpChangeCause::Skill,
                                .miss = blow.miss,
                                .critical = blow.critical,
                                .change = -damage,
                                .sourceId = blow.sourceId,
                                .skillId = blow.skillId});
    if (damage >= target->hp)
        kill(blow.targetId, blow.sourceId);
    else
        setHp(blow.targetId, target->hp - damage);
}

// A role that is already dead is left alone, so one death is not rewarded or announced twice.
void SampleWorld::kill(RoleId id, RoleId killerId) {
    SampleRole* role = find(id);
    if (!role || role->isDead())
        return;
    setHp(id, 0);
    role->destination.reset();
    const SampleRole* killer = find(killerId);
    const uint32_t killerTypeId = killer && !killer->isPlayer() ? killer->typeId : kNoId;
    if (isInView(*role))
        send(NET_SIS_role_dead{.roleId = id, .killerId = killerId, .killerTypeId = killerTypeId});

    // A listener may remove the role, and a creature that does not come back is forgotten.
    const SampleRole victim = *role;
    // The timer keeps the id and not the pointer, because the role may be removed before it fires;
    // respawn() looks it up again.
    if (victim.respawnSeconds > 0)
        server().after(victim.respawnSeconds, [this, id] { respawn(id); });
    else if (!victim.isPlayer())
        roles_.erase(id);
    // The experience comes before the signal, so listeners to killed already see the player's new
    // level.
    if (killerId == player_.id && victim.expReward > 0)
        giveExp(victim.expReward);
    killed.emit(victim, killerId);
}

// The roles in the world come first, so a changed name wins over the one noted in names_.
std::string SampleWorld::nameOf(RoleId id) {
    if (const SampleRole* role = find(id))
        return role->name;
    const auto found = names_.find(id);
    return found == names_.end() ? "" : found->second;
}
