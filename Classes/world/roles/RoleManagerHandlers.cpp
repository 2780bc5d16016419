// The server's changes to the looks, states and buffs of roles.
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleManager.h"

namespace {

/// The NPCs whose names a message about the statues brings, in its order.
constexpr std::array kStatueTypeIds{1002015U, 1002012U, 1002016U, 1002013U, 1002017U, 1002014U};

} // namespace

// A handler gets no messages until it is named here, so a new one has to be added to this list as
// well as declared. clear() empties the whole list at once.
void RoleManager::Handlers::registerAll() {
    list_.add(this, &Handlers::onRoleEquipChange, &Handlers::onSetRoleState, &Handlers::onUnsetRoleState,
              &Handlers::onSetPractice, &Handlers::onDiaoXiangName, &Handlers::onPkValueChanged,
              &Handlers::onTeamEquipInfo, &Handlers::onRoleFashionChanged, &Handlers::onAddRoleBuff,
              &Handlers::onRemoveRoleBuff, &Handlers::onRoleSetState, &Handlers::onRoleUnSetState,
              &Handlers::onRoleRide, &Handlers::onRoleUnRide, &Handlers::onTogRide, &Handlers::onSyncRideData,
              &Handlers::onRoleTypeChange);
}

unsigned RoleManager::Handlers::onRoleEquipChange(const NET_SIS_avatar_equip_change& msg) {
    // A message about a player who is not found is dropped whole; nothing is kept for later.
    if (Player* player = roles_.findPlayer(msg.roleId)) {
        player->setDisplayAttr(msg.kind, msg.value);
        player->requestReload();
    }
    return 0;
}

unsigned RoleManager::Handlers::onRoleFashionChanged(const NET_SIS_avatar_equip& msg) {
    Player* player = roles_.findPlayer(msg.roleId);
    if (!player)
        return 0;
    player->setFashionShown(msg.fashionShown != 0);
    // The parts are written one by one and the reload is requested once, after the last, so that
    // it covers the fashion flag and the whole look.
    for (const WireDisplay& part : msg.look)
        player->setDisplayAttr(part.kind, part.value);
    player->requestReload();
    return 0;
}

unsigned RoleManager::Handlers::onSetRoleState(const NET_SIS_set_role_state& msg) {
    Player* player = roles_.findPlayer(msg.roleId);
    if (!player)
        return 0;
    // Bits that are not set are left alone: with only the trading bit, a stall already open stays
    // open. A stall takes both the attribute and a change of state, while trading and the server
    // flag are attributes alone. The practice bit has no branch here, because onSetPractice starts
    // that state.
    if (msg.stateBits & kStateBitStall) {
        player->setAttribute(kAttrStall, kStateBitStall);
        player->enterStallState();
    }
    if (msg.stateBits & kStateBitTrading)
        player->setAttribute(kAttrTrading, kStateBitTrading);
    if (msg.stateBits & kStateBitServerFlag)
        player->setAttribute(kAttrServerFlag, kStateBitServerFlag);
    return 0;
}

unsigned RoleManager::Handlers::onUnsetRoleState(const NET_SIS_unset_role_state& msg) {
    Player* player = roles_.findPlayer(msg.roleId);
    if (!player)
        return 0;
    // A set bit names a state that ends, not one that remains, so zero ends nothing. Practice ends
    // here although it begins in onSetPractice, where the attribute becomes 1 and not a state bit.
    if (msg.stateBits & kStateBitStall) {
        player->setAttribute(kAttrStall, 0);
        player->exitStallState();
    }
    if (msg.stateBits & kStateBitPractice) {
        player->setAttribute(kAttrPractice, 0);
        player->exitShuangxiuState();
    }
    if (msg.stateBits & kStateBitTrading)
        player->setAttribute(kAttrTrading, 0);
    if (msg.stateBits & kStateBitServerFlag)
        player->setAttribute(kAttrServerFlag, 0);
    return 0;
}

unsigned RoleManager::Handlers::onSetPractice(const NET_SIS_practice_to_all& msg) {
    // Each partner is looked up separately, so one enters the state even if the other is not
    // found. The unary plus turns the packed fields into plain values.
    for (const RoleId id : {+msg.firstId, +msg.secondId}) {
        if (Player* player = roles_.findPlayer(id)) {
            player->setAttribute(kAttrPractice, 1);
            player->enterShuangxiuState();
        }
    }
    return 0;
}

unsigned RoleManager::Handlers::onDiaoXiangName(const NET_SIS_get_diaoxiang_name& msg) {
    // Names are matched by position: names[0] goes to 1002015 and names[1] to 1002012. The list of
    // ids must not grow longer than the message's six names, or the loop would read past them.
    for (size_t i = 0; i < kStatueTypeIds.size(); ++i)
        roles_.statueNames_[kStatueTypeIds[i]] = msg.names[i].str();
    return 0;
}

unsigned RoleManager::Handlers::onPkValueChanged(const NET_SIS_change_pk_value& msg) {
    if (Role* role = roles_.findRole(msg.roleId))
        role->setAttribute(kAttrPkValue, msg.pkValue);
    // Emitted even if the role is not found, so listeners can't take it as proof that an attribute
    // changed.
    roleHooks().attributesChanged.emit();
    return 0;
}

unsigned RoleManager::Handlers::onTeamEquipInfo(const NET_SIS_Team_Equip_Info& msg) {
    if (Role* role = roles_.findRole(msg.roleId))
        role->setAttribute(kAttrFightPower, msg.fightPower);
    hudHooks().portrait.setupEquipStarLevel(msg.fightPower);
    return 0;
}

unsigned RoleManager::Handlers::onAddRoleBuff(const NET_SIS_add_role_buffer& msg) {
    // The effect starts whether or not the role is found. The buff id comes first here, while
    // stopBuffer takes the role id first.
    roleHooks().useBuffer(msg.buffId, msg.roleId, msg.roleId);
    if (roles_.isLocal(msg.roleId)) {
        roles_.localPlayer_->addBufferId(msg.buffId);
        hudHooks().portrait.setBuffCD(msg.buffId, static_cast<float>(msg.totalTime), static_cast<float>(msg.timeLeft));
    }
    // Not an alternative to the step above: a local player who is found here gets addBuff as well
    // as addBufferId. onRemoveRoleBuff mirrors both steps, so a change to one handler belongs in
    // the other too.
    if (Role* role = roles_.findRole(msg.roleId))
        role->addBuff(msg.buffId);
    return 0;
}

unsigned RoleManager::Handlers::onRemoveRoleBuff(const NET_SIS_remove_role_buffer& msg) {
    roleHooks().stopBuffer(msg.roleId, msg.buffId);
    if (roles_.isLocal(msg.roleId))
        roles_.localPlayer_->removeBufferId(msg.buffId);
    if (Role* role = roles_.findRole(msg.roleId))
        role->removeBuff(msg.buffId);
    return 0;
}

unsigned RoleManager::Handlers::onRoleSetState(const NET_SIS_set_state& msg) {
    // The message carries a single state, not a mask like stateBits; onRoleUnSetState passes the
    // same kind of value with false.
    if (Role* role = roles_.findRole(msg.roleId))
        role->setRoleState(msg.state, true);
    return 0;
}

unsigned RoleManager::Handlers::onRoleUnSetState(const NET_SIS_unset_state& msg) {
    if (Role* role = roles_.findRole(msg.roleId))
        role->setRoleState(msg.state, false);
    return 0;
}

unsigned RoleManager::Handlers::onRoleTypeChange(const NET_SIS_monster_type_change& msg) {
    // Only a creature can change sides. A placeholder learns its kind with the rest of its state.
    Role* role = roles_.findRole(msg.roleId);
    if (!role || role->asPlayer() || role->getCreatureType() == kCreatureProxy)
        return 0;
    // Pet, or a value outside the enum, matches neither branch and leaves the type as it was. The
    // new type counts at once in getPickType and canAttack: a monster turned NPC can no longer be
    // attacked.
    if (msg.kind == WireCreatureKind::Monster)
        role->setCreatureType(kCreatureMonster);
    else if (msg.kind == WireCreatureKind::Npc)
        role->setCreatureType(kCreatureNpc);
    return 0;
}
