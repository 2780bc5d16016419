// What the client knows of the one other player that is being inspected: attributes, equipment, card and names.
#pragma once

#include "foundation/Signal.h"
#include "foundation/net/MessageHandlers.h"
#include "items/inspect/InspectMessages.h"
#include "items/inspect/RoleSocialInfo.h"
#include "items/model/ItemRecords.h"

#include <map>
#include <string>

struct tagRoleInfo {
    RoleId id = kNoId;
    std::string name; ///< Empty until the name cache has it.
    int level = -1;
    std::array<int, kRemoteValueCount> values{};
    uint32_t guildId = kNoId;
    int roleClass = 0;
    int sex = 0;
    int extraValue = 0;
    int rebirthLevel = 0;
    std::array<uint32_t, kDisplayCount> look{};

    /// Forgets who this was, the values and the look.
    void clear();
};

/// What the profile window shows beside the card.
struct RemoteRoleProfile {
    uint32_t guildId = kNoId;
    RoleId spouseId = 0;
    std::string guildName;
    std::string spouseName;
    int roleClass = 0;
    int sex = 0;
    int extraValue = 0;
};

class RemoteRoleStateMgr {
public:
    static RemoteRoleStateMgr* getInstance();

    RemoteRoleStateMgr();

    void init();
    void Destroy();
    /// Every request leaves at once, so a frame brings no work.
    void update(float /*seconds*/) {}

    /// Fills the windows for a player. The server is asked, unless it was asked for the same one in the last 15
    /// seconds.
    void RefreshRemoteRoleAllInfo(RoleId id);
    void RequestRemoteRoleEquipInfo(RoleId id);
    /// Fills the record from a player on the map, without asking or telling anyone.
    void RequestRemoteRoleData(RoleId id);
    void ResetAllEquip();

    RoleId getInspectedId() const { return inspectedId_; }
    const tagRoleInfo& getRoleInfo() const { return role_; }
    const tagRoleSocialInfo& getCard() const { return card_; }
    const RemoteRoleProfile& getProfile() const { return profile_; }
    /// By RemoteValue; -1 for an index that is out of range.
    int GetRoleSignalDataInfo(int index) const;

    /// By equipment position; null where nothing is worn.
    const tagEquipViewInfo* GetEquipInfoByIndex(EEquipPos position) const;
    static bool bEquipBind(const tagEquipViewInfo* equipment);
    /// Where a type of equipment is worn, or kEquipNone.
    static EEquipPos GetEquipPos(ItemTypeId typeId);

    // The worth of a player's equipment, from 1 to 10 stars. The first count for a role is kept.
    /// Counts the equipment held now, unless the role has a count.
    int getEquipStar(RoleId id);
    /// The kept count; otherwise 1, and with `request` the server is asked.
    int get_EquipStar(RoleId id, bool request);
    /// The count that GetEquipStar() noted, if any.
    bool get_EquipStar(RoleId id, int& stars) const;
    unsigned GetEquipStar(const s_net_cmd* message);

    void updateRoleInfoUi(RoleId id);
    void updateRoleAttrUi(RoleId id);
    void updateRoleEquipUi(RoleId id);

    /// Emitted with the role and its stars after every answer about equipment.
    c_signal<void, RoleId, int> equipStarSignal;

private:
    void takeRoleInfo(const NET_SIS_get_remote_role_equip_info& msg);
    void takeLook(const WireLook& look);
    void wear(const tagEquipViewInfo& equipment);
    void lookUpNames();

    unsigned onServerGetRemoteRoleEquipInfo(const NET_SIS_get_remote_role_equip_info& msg, MessageReader& tail);
    unsigned onServerCanntGetRoleInfo(const NET_SIS_get_remote_role_equip_info_offline& msg);
    unsigned onServerGetRemoteSocialData(const NET_SIS_get_role_card& msg, MessageReader& tail);
    unsigned onServerGetRemoteRoleData(const NET_SIS_get_remote_role_state& msg);
    void onGetName(RoleId id, const std::string& name);
    void OnServerGetGuildName(uint32_t guildId, const std::string& name);

    RoleId inspectedId_ = kNoId;
    double requestSeconds_ = 0;
    std::map<EEquipPos, tagEquipViewInfo> equipment_;
    tagRoleInfo role_;
    tagRoleSocialInfo card_;
    RemoteRoleProfile profile_;
    std::map<RoleId, int> stars_;
    std::map<RoleId, int> notedStars_;
    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
    ScopedConnection guildNameArrived_;
};
