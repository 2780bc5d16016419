// The local player's master and prentices: who they are, the questions that they ask, and their notices.
#pragma once

#include "foundation/Signal.h"
#include "foundation/net/MessageHandlers.h"
#include "social/prentice/PrenticeMessages.h"

#include <functional>
#include <string>
#include <vector>

/// One role related to the local player.
struct tagMPMember_Local {
    /// The local player's master. Roles related through the master leave with the master.
    static constexpr uint32_t kMaster = 1;
    static constexpr uint32_t kThroughMaster = 2;

    std::string name; ///< Empty until it is known.
    RoleId roleId = kNoId;
    // Kept as the server sent them.
    uint8_t valueA = 1;
    uint8_t valueB = 0;
    uint32_t valueC = 1;
    uint8_t valueD = 0;
    uint32_t relation = 0;
};

/// What graduating needs to know of the team. The team, which includes this feature, fills it in when it starts.
struct PrenticeTeamView {
    std::function<bool()> inTeam = [] { return false; };
    std::function<bool(RoleId)> isTeammate = [](RoleId) { return false; };
};
PrenticeTeamView& prenticeTeamView();

class MasterPrenticeMgr {
public:
    static constexpr int kMostMembers = 5;

    static MasterPrenticeMgr* getInstance();

    MasterPrenticeMgr();

    /// Starts each stay in the world afresh; the server then sends the lists.
    void Init();
    void Destroy();
    void Clear();

    const std::vector<tagMPMember_Local>& members() const { return members_; }
    /// Emitted when a member comes, goes or is named, for the friend window, which includes this feature.
    c_signal<void> membersChanged;
    /// Whether the role is among the master, the fellow prentices and the own prentices.
    bool Is_XiaoHuoBan(RoleId id) const;
    bool getMemberInfo(RoleId id, tagMPMember_Local& out) const;
    /// The local player's own id if it is a master; kNoId for none.
    RoleId masterId() const { return masterId_; }
    /// Whether the role is the local player's master or prentice, whose coming and going nobody else need report.
    bool announces(RoleId id) const;

    // Requests.

    void Send_add_master(RoleId id);
    void Send_add_prentice(RoleId id);
    void Agree_apply_master();
    void DisAgree_apply_master();
    void Agree_apply_prentice();
    void DisAgree_apply_prentice();
    void MasterTeach_Prentice(RoleId id);
    void Prentcie_graduate_from_master();
    /// Asks the player first.
    void Master_Prentice_Break(RoleId id);

private:
    void answerApplication(RoleId applicantId, bool agree);
    void answerInvitation(RoleId inviterId, bool agree);
    void askApplication(RoleId applicantId, const std::string& question);
    void askInvitation(RoleId inviterId, const std::string& question);
    void Confirm_Break(RoleId target);
    void ReSort_Vec();
    void removeMember(RoleId id);
    void leaveMaster();
    tagMPMember_Local* findMember(RoleId id);
    const tagMPMember_Local* findMember(RoleId id) const;
    /// The member's name when the member has one.
    std::string memberName(RoleId id) const;

    void OnServer_GetName(RoleId id, const std::string& name);
    unsigned OnServer_Make_Master(const NET_SIS_make_master& msg);
    unsigned OnServer_Make_Prentice(const NET_SIS_make_prentice& msg);
    unsigned OnServer_Make_Master_ex(const NET_SIS_make_master_extend& msg);
    unsigned OnServer_Make_Prentice_ex(const NET_SIS_make_prentice_extend& msg);
    unsigned OnServer_Make_Master_OK2Master(const NET_SIS_make_master_result_to_master& msg);
    unsigned OnServer_Make_Prentice_OK2Prentice(const NET_SIS_make_prentice_result_to_prentice& msg);
    unsigned OnServer_New_Role_2_Old(const NET_SIS_new_prentice& msg);
    unsigned OnServer_Roles_2_NewPrentice(const NET_SIS_master_and_prentices& msg, MessageReader& tail);
    unsigned OnServer_Master_Prentice_Break(const NET_SIS_master_prentice_break& msg);
    unsigned OnServer_Prentice_Graduate(const NET_SIS_prentice_graduate& msg);
    unsigned OnServer_MasterTeachPrentice(const NET_SIS_Master_teach_Prentice& msg);
    unsigned OnServer_InitMasterID(const NET_SIS_master_moral_and_gradates& msg);
    unsigned OnServer_MasterLogin(const NET_SIS_Master_Login& msg);
    unsigned OnServer_MasterLogout(const NET_SIS_Master_Logout& msg);
    unsigned OnServer_PrenticeLogin(const NET_SIS_Prentice_Login& msg);
    unsigned OnServer_PrenticeLogout(const NET_SIS_Prentice_Logout& msg);

    std::vector<tagMPMember_Local> members_;
    RoleId masterId_ = kNoId;
    RoleId pendingApplicant_ = kNoId;
    RoleId pendingInviter_ = kNoId;
    bool applicantWaitsForName_ = false;
    bool inviterWaitsForName_ = false;

    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
};
