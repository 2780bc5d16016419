// The role registry's answers to the server. Only the registry's own files include this header; other features use
// RoleRegistry.h, which does not bring the message records.
#pragma once

#include "foundation/net/MessageHandlers.h"
#include "world/roles/RoleMessages.h"
#include "world/roles/RoleRegistry.h"

/// Applies the server's changes to roles and mounts, through the registry it belongs to.
class RoleManager::Handlers {
public:
    explicit Handlers(RoleManager& roles) : roles_(roles) {}

    void registerAll();
    void clear() { list_.clear(); }
    bool empty() const { return list_.empty(); }

private:
    void announceRideLevel(int oldLevel, int newLevel);

    unsigned onRoleEquipChange(const NET_SIS_avatar_equip_change& msg);
    unsigned onSetRoleState(const NET_SIS_set_role_state& msg);
    unsigned onUnsetRoleState(const NET_SIS_unset_role_state& msg);
    unsigned onSetPractice(const NET_SIS_practice_to_all& msg);
    unsigned onDiaoXiangName(const NET_SIS_get_diaoxiang_name& msg);
    unsigned onPkValueChanged(const NET_SIS_change_pk_value& msg);
    unsigned onTeamEquipInfo(const NET_SIS_Team_Equip_Info& msg);
    unsigned onRoleFashionChanged(const NET_SIS_avatar_equip& msg);
    unsigned onAddRoleBuff(const NET_SIS_add_role_buffer& msg);
    unsigned onRemoveRoleBuff(const NET_SIS_remove_role_buffer& msg);
    unsigned onRoleSetState(const NET_SIS_set_state& msg);
    unsigned onRoleUnSetState(const NET_SIS_unset_state& msg);
    unsigned onRoleTypeChange(const NET_SIS_monster_type_change& msg);
    unsigned onRoleRide(const NET_SIS_begin_ride& msg);
    unsigned onRoleUnRide(const NET_SIS_cancel_ride& msg);
    unsigned onTogRide(const NET_SIS_tog_ride& msg);
    unsigned onSyncRideData(const NET_SIS_get_raid_att& msg);
    // Not registered: the world and the choice of a role deal with what these are named after.
    unsigned onRemoveRemote(const s_net_cmd&) { return 0; }
    unsigned onInitLocalPlayer(const s_net_cmd&) { return 0; }
    unsigned onGetRemoteRole(const s_net_cmd&) { return 0; }

    RoleManager& roles_;
    MessageHandlers list_;
};
