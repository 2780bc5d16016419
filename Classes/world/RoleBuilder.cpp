#include "world/RoleBuilder.h"

#include "world/WorldHooks.h"
#include "world/WorldMessages.h"
#include "world/roles/Monster.h"
#include "world/roles/NPC.h"
#include "world/roles/Player.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleProxy.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

namespace {

// Speed is missing here because it needs converting; copyVitals sets it separately.
constexpr RemoteValue kVitalValues[] = {kRemoteHp, kRemoteMaxHp, kRemoteMp, kRemoteMaxMp};
static_assert(areAllKept(kVitalValues));

constexpr RemoteValue kPlayerValues[] = {
    kRemoteHit,          kRemoteDodge,       kRemoteCritical, kRemoteCriticalDamage, kRemoteMinDamage,
    kRemoteMaxDamage,    kRemoteAttackSpeed, kRemoteAttack,   kRemoteOuterDefense,   kRemoteInnerAttack,
    kRemoteInnerDefense, kRemoteLuck,        kRemoteScale,
};
static_assert(areAllKept(kPlayerValues));

/// The buffs whose animation is not played for a player who already has them on coming into view.
constexpr uint32_t kFirstSilentBuff = 1030400;
// Both ends belong to the range: 1030499 is silent, 1030500 is played.
constexpr uint32_t kLastSilentBuff = 1030499;

void copyValues(Role& role, const RemoteValues& values, std::span<const RemoteValue> kept) {
    for (const RemoteValue value : kept)
        role.setAttribute(attributeOf(value), values[value]);
}

void copyVitals(Role& role, const RemoteValues& values) {
    copyValues(role, values, kVitalValues);
    role.setAttribute(kAttrSpeed, speedFromServer(values[kRemoteSpeed]));
}

/// The placeholder that a state answers; null when the role has been built or has left meanwhile.
Role* answeredPlaceholder(RoleId id) {
    RoleManager* roles = RoleManager::getInstance();
    // The request is dropped even when no placeholder is left, since its answer has come.
    roles->cancelRoleRequest(id);
    Role* role = roles->findRole(id);
    // A role that is already built has another creature type, so a second state for it is ignored.
    return role && role->getCreatureType() == kCreatureProxy ? role : nullptr;
}

/// The role goes on from where its placeholder has got to, or else stands where its state says.
void takeOverPlace(Role& role, const Role& placeholder, const WirePoint& position, const WirePoint& facing) {
    // Say the placeholder is at (10, 20) on its way to (50, 20), and the state says (12, 20): the
    // role starts at (10, 20), keeps the placeholder's direction and speed, and runs on to (50,
    // 20). Had the placeholder already arrived, the role would stand at (50, 20) but take its
    // facing from the state. Only one that never moved yields to the state's position.
    const Vec2 target = placeholder.getMoveTarget();
    const bool underWay = placeholder.hasMoved() && target != placeholder.getPosition();
    // A place or facing that is not made of numbers leaves the placeholder's.
    const bool placed = placeholder.hasMoved() || !isFinite(position);
    role.setPosition(placed ? placeholder.getPosition() : position.toVec2());
    if (underWay || !isFinite(facing)) {
        // As it is kept: setDirection() would scale it up once more.
        role.setAttribute(kAttrDirectionX, placeholder.getAttribute(kAttrDirectionX));
        role.setAttribute(kAttrDirectionY, placeholder.getAttribute(kAttrDirectionY));
    } else {
        role.setDirection(facing);
    }
    if (!underWay)
        return;
    // Replaces the speed that copyVitals took from the state, so the vitals have to be copied
    // before takeOverPlace is called.
    role.setAttribute(kAttrSpeed, placeholder.getAttribute(kAttrSpeed));
    role.setMoved(true);
    role.setMoveTarget(target);
    // Without its first state it would drop the telegram.
    role.start();
    role.tell(kMsgRunTo, target);
}

void replacePlaceholder(std::unique_ptr<Role> role) {
    RoleManager* roles = RoleManager::getInstance();
    // The placeholder is found by the new role's id, which must be set by now.
    roles->releaseProxy(role->getId());
    roles->AddRole(std::move(role));
}

// The selection is known by id, so it outlasts the swap of objects; selecting the id again, once
// the new role is registered, brings the selection up to date.
void refreshIfSelected(RoleId id) {
    if (RoleManager* roles = RoleManager::getInstance(); roles->getSelectedRoleId() == id)
        roles->setSelectedRole(id, true);
}

void setPlayerAttributes(Player& player, const NET_SIS_get_remote_role_state& state) {
    copyVitals(player, state.values);
    player.setAttribute(kAttrClass, state.roleClass);
    player.setAttribute(kAttrSex, state.sex);
    // The masked bit is stored as it is, not as 0 or 1: a mask of 4 would store 4. Readers of this
    // and the three state attributes below should test for non-zero.
    player.setAttribute(kAttrDead, static_cast<int>(state.statusBits & kStatusBitDead));
    copyValues(player, state.values, kPlayerValues);
    player.setAttribute(kAttrPkValue, state.pkValue);
    player.setAttribute(kAttrStall, static_cast<int>(state.stateBits & kStateBitStall));
    player.setAttribute(kAttrPractice, static_cast<int>(state.stateBits & kStateBitPractice));
    player.setAttribute(kAttrRiding, static_cast<int>(state.stateBits & kStateBitRiding));
}

void setPlayerStatus(Player& player, const NET_SIS_get_remote_role_state& state) {
    player.setRideId(state.rideId);
    player.setRideLv(state.rideLevel);
    player.setPlayerTeamID(state.teamId);
    player.setTeamLeader(state.teamLeader != 0);
    player.setLevel(state.level);
    player.setGuild(state.guildId);
    player.setVIPLevel(state.vipLevel);
    player.set_nleveEx(state.rebirthLevel);
    player.setRedLip(player.hasRedLip());
    // The low 16 bits are read as a signed number, so 65535 becomes -1.
    player.setCurTille(static_cast<int16_t>(state.title));
    for (const WireDisplay& part : state.look)
        player.setDisplayAttr(part.kind, part.value);
    player.setFashionShown((state.displayBits & kDisplayBitFashion) != 0);
}

std::unique_ptr<Monster> makeMonster(const NET_SIS_get_remote_creature_state& state) {
    auto monster = std::make_unique<Monster>();
    monster->setNoReuse(state.noReuse != 0);
    return monster;
}

/// A monster that was kept from an earlier visit, or a new role of the right class; null for an unknown kind.
std::unique_ptr<Role> makeCreature(const NET_SIS_get_remote_creature_state& state, const Role& placeholder) {
    RoleManager* roles = RoleManager::getInstance();
    std::unique_ptr<Role> role;
    if (state.kind == WireCreatureKind::Monster) {
        // A kept monster returns early with the state machine and type it had; only a new role
        // goes through the set-up at the end.
        if (std::unique_ptr<Monster> kept = roles->getMonstFromCache(state.roleId)) {
            kept->setVisiable(true);
            return kept;
        }
        role = makeMonster(state);
    } else if (state.kind != WireCreatureKind::Pet && state.kind != WireCreatureKind::Npc) {
        // An unknown kind leaves the placeholder on the map.
        return nullptr;
    } else if (roles->getCreatureInfo(state.typeId).type > kUseFightBoss) {
        // Pets and NPCs share this choice: a type above kUseFightBoss becomes an NPC, any other a
        // Monster that is marked as kCreatureNpc.
        role = std::make_unique<NPC>();
    } else {
        role = makeMonster(state);
        role->setCreatureType(kCreatureNpc);
    }
    role->setSynchronized(placeholder.isSynchronized());
    role->setTypeId(state.typeId);
    role->initFsm();
    return role;
}

} // namespace

Role& addPlaceholder(RoleId id, Vec2 position) {
    auto owned = std::make_unique<RoleProxy>();
    // The reference stays good after the pointer is moved into the registry, because the object
    // itself does not move.
    Role& placeholder = *owned;
    // Whoever replaces the placeholder copies this flag, except for a monster from the cache.
    placeholder.setSynchronized(worldHooks().isMapChangeScreenUp());
    placeholder.setId(id);
    placeholder.initFsm();
    placeholder.setPosition(position);
    placeholder.requestReload();
    RoleManager::getInstance()->addProxy(std::move(owned));
    placeholder.addToMap();
    placeholder.start();
    return placeholder;
}

void buildPlayer(const NET_SIS_get_remote_role_state& state, std::span<const uint32_t> buffIds) {
    const RoleId id = state.roleId;
    const Role* placeholder = answeredPlaceholder(id);
    if (!placeholder)
        return;
    auto owned = std::make_unique<Player>();
    Player& player = *owned;
    player.setSynchronized(placeholder->isSynchronized());
    player.initBloodUi();
    player.setId(id);
    player.initFsm();
    setPlayerAttributes(player, state);
    setPlayerStatus(player, state);
    player.requestReload();
    player.addToMap();
    // Comes after the attributes and addToMap, because it may overwrite the speed and start the
    // role running.
    takeOverPlace(player, *placeholder, state.position, state.facing);
    replacePlaceholder(std::move(owned));

    // By now the id stands for the player and not for the placeholder, which matters because
    // useBuffer is given ids alone. Silent buffs are still added, only without that call.
    for (const uint32_t buffId : buffIds) {
        if (buffId < kFirstSilentBuff || buffId > kLastSilentBuff)
            roleHooks().useBuffer(buffId, id, id);
        player.addBuff(buffId);
    }
    // A name that is not known yet is simply left unset here.
    if (std::string name; NameMgr2::getInstance()->queryName(id, name))
        player.setName(name);
    refreshIfSelected(id);
}

void buildCreature(const NET_SIS_get_remote_creature_state& state, std::span<const uint32_t> buffIds) {
    // Returns before the placeholder is looked up, so a dead creature's state changes nothing.
    if ((state.statusBits & kStatusBitDead) != 0)
        return;
    const Role* placeholder = answeredPlaceholder(state.roleId);
    std::unique_ptr<Role> role = placeholder ? makeCreature(state, *placeholder) : nullptr;
    if (!role)
        return;
    role->addToMap();
    role->setHide(false);
    role->initBloodUi();
    role->setId(state.roleId);
    role->setTypeId(state.typeId);
    copyVitals(*role, state.values);
    role->setAttribute(kAttrAttackSpeed, state.values[kRemoteAttackSpeed]);
    // The dead have been turned away above, and a monster from the cache may still carry an old
    // value.
    role->setAttribute(kAttrDead, 0);
    role->setAttribute(kAttrScale, state.values[kRemoteScale]);
    role->setLevel(state.level);
    role->setOwnerId(state.ownerId);
    role->requestReload();
    role->initTypeSprit();
    // Needs the placeholder alive, so it must stay ahead of replacePlaceholder.
    takeOverPlace(*role, *placeholder, state.position, state.facing);
    for (const uint32_t buffId : buffIds)
        role->addBuff(buffId);
    replacePlaceholder(std::move(role));
    refreshIfSelected(state.roleId);
}
