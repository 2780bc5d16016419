// The server's changes to the looks, states and buffs of roles.
#include "combat/effects/SkillAnimManager.h"
#include "items/character/RoleAttrUi.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/hud/RoleHeadUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

namespace {

/// The NPCs whose names a message about the statues brings, in its order.
constexpr std::array kStatueTypeIds{1002015U, 1002012U, 1002016U, 1002013U, 1002017U, 1002014U};

} // namespace

void RoleManager::registerHandlers() {
    handlers_.add(this, &RoleManager::onRoleEquipChange, &RoleManager::onSetRoleState, &RoleManager::onUnsetRoleState,
                  &RoleManager::onSetPractice, &RoleManager::onDiaoXiangName, &RoleManager::onPkValueChanged,
                  &RoleManager::onTeamEquipInfo, &RoleManager::onRoleFashionChanged, &RoleManager::onAddRoleBuff,
                  &RoleManager::onRemoveRoleBuff, &RoleManager::onRoleSetState, &RoleManager::onRoleUnSetState,
                  &RoleManager::onRoleRide, &RoleManager::onRoleUnRide, &RoleManager::onTogRide,
                  &RoleManager::onSyncRideData, &RoleManager::onRoleTypeChange);
}

unsigned RoleManager::onRoleEquipChange(const NET_SIS_avatar_equip_change& msg) {
    if (Player* player = findPlayer(msg.roleId)) {
        player->setDisplayAttr(msg.kind, msg.value);
        player->requestReload();
    }
    return 0;
}

unsigned RoleManager::onRoleFashionChanged(const NET_SIS_avatar_equip& msg) {
    Player* player = findPlayer(msg.roleId);
    if (!player)
        return 0;
    player->setFashionShown(msg.fashionShown != 0);
    for (const WireDisplay& part : msg.look)
        player->setDisplayAttr(part.kind, part.value);
    player->requestReload();
    return 0;
}

unsigned RoleManager::onSetRoleState(const NET_SIS_set_role_state& msg) {
    Player* player = findPlayer(msg.roleId);
    if (!player)
        return 0;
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

unsigned RoleManager::onUnsetRoleState(const NET_SIS_unset_role_state& msg) {
    Player* player = findPlayer(msg.roleId);
    if (!player)
        return 0;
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

unsigned RoleManager::onSetPractice(const NET_SIS_practice_to_all& msg) {
    for (const RoleId id : {+msg.firstId, +msg.secondId}) {
        if (Player* player = findPlayer(id)) {
            player->setAttribute(kAttrPractice, 1);
            player->enterShuangxiuState();
        }
    }
    return 0;
}

unsigned RoleManager::onDiaoXiangName(const NET_SIS_get_diaoxiang_name& msg) {
    for (size_t i = 0; i < kStatueTypeIds.size(); ++i)
        statueNames_[kStatueTypeIds[i]] = msg.names[i].str();
    return 0;
}

unsigned RoleManager::onPkValueChanged(const NET_SIS_change_pk_value& msg) {
    if (Role* role = findRole(msg.roleId))
        role->setAttribute(kAttrPkValue, msg.pkValue);
    notifyUi(&RoleAttrUi::updateAttr);
    return 0;
}

unsigned RoleManager::onTeamEquipInfo(const NET_SIS_Team_Equip_Info& msg) {
    if (Role* role = findRole(msg.roleId))
        role->setAttribute(kAttrFightPower, msg.fightPower);
    if (RoleHeadUi* head = World::getInstance()->getRoleHeadUi())
        head->setupEquipStarLevel(msg.fightPower);
    return 0;
}

unsigned RoleManager::onAddRoleBuff(const NET_SIS_add_role_buffer& msg) {
    SkillAnimManager::getInstance()->useBuffer(msg.buffId, msg.roleId, msg.roleId);
    if (isLocal(msg.roleId)) {
        localPlayer_->addBufferId(msg.buffId);
        if (RoleHeadUi* head = World::getInstance()->getRoleHeadUi())
            head->setBuffCD(msg.buffId, static_cast<float>(msg.totalTime), static_cast<float>(msg.timeLeft));
    }
    if (Role* role = findRole(msg.roleId))
        role->addBuff(msg.buffId);
    return 0;
}

unsigned RoleManager::onRemoveRoleBuff(const NET_SIS_remove_role_buffer& msg) {
    SkillAnimManager::getInstance()->stopBuffer(msg.roleId, msg.buffId);
    if (isLocal(msg.roleId))
        localPlayer_->removeBufferId(msg.buffId);
    if (Role* role = findRole(msg.roleId))
        role->removeBuff(msg.buffId);
    return 0;
}

unsigned RoleManager::onRoleSetState(const NET_SIS_set_state& msg) {
    if (Role* role = findRole(msg.roleId))
        role->setRoleState(msg.state, true);
    return 0;
}

unsigned RoleManager::onRoleUnSetState(const NET_SIS_unset_state& msg) {
    if (Role* role = findRole(msg.roleId))
        role->setRoleState(msg.state, false);
    return 0;
}

unsigned RoleManager::onRoleTypeChange(const NET_SIS_monster_type_change& msg) {
    // Only a creature can change sides. A placeholder learns its kind with the rest of its state.
    Role* role = findRole(msg.roleId);
    if (!role || role->asPlayer() || role->getCreatureType() == kCreatureProxy)
        return 0;
    if (msg.kind == WireCreatureKind::Monster)
        role->setCreatureType(kCreatureMonster);
    else if (msg.kind == WireCreatureKind::Npc)
        role->setCreatureType(kCreatureNpc);
    return 0;
}
