// The local player's team: who is in it, the requests about it, and the questions that other players put.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/MapId.h"
#include "foundation/net/MessageHandlers.h"
#include "social/team/TeamMessages.h"

#include <set>
#include <string>
#include <vector>

struct NET_SIS_change_role_level;
struct NET_SIS_change_role_level_ex;
struct NET_SIS_single_remote_att_change;

/// One other member of the team.
struct tagTeammateData {
    RoleId roleId = kNoId;
    int classType = 0;
    int level = 0; ///< 0 until the server has reported the member's state.
    bool online = false;
    int hp = 0;
    int maxHp = 0;
    int mp = 0;
    int maxMp = 0;
    std::string name; ///< Empty until it is known.
    int sex = 0;
    float posX = 0;
    float posY = 0;
    MapId mapId{kNoId};
};

class TeamMgr {
public:
    static const tagTeammateData INVALID_TEAM_MEMBER_DATA;

    static TeamMgr* getInstance();

    TeamMgr();

    /// Listens for the members' states, which the server may send before the world opens. Harmless when repeated.
    void Init_Signal();
    void Init();
    void Destroy();
    void ClearInfo();
    /// Forgets the team, once the local player is out of it.
    void initialTeamInfo();
    /// Shows every member who is known well enough in the quest tracker and the ladder window.
    void Refresh_GroupInfo();

    /// kNoId outside a team, as is the leader.
    uint32_t teamId() const { return teamId_; }
    RoleId leaderId() const { return leaderId_; }
    RoleId localRoleId() const { return localRoleId_; }
    bool isInTeam() const { return teamId_ != kNoId && !members_.empty(); }
    bool isLocalLeader() const { return localRoleId_ == leaderId_; }
    /// The others, with the leader first once it has been announced. A record is good until the next message.
    const std::vector<tagTeammateData>& members() const { return members_; }
    bool is_teammate(RoleId roleId) const { return get_teammate_data(roleId) != nullptr; }
    bool is_teammate_online(RoleId roleId) const { return getTeamMemberData(roleId).online; }
    /// For a role that is no member, null and the invalid record.
    const tagTeammateData* get_teammate_data(RoleId roleId) const;
    const tagTeammateData& getTeamMemberData(RoleId roleId) const;

    // What the player asks for: TeamRequests.cpp.

    /// Invites the role, or applies to its team if it has one.
    void MakeTeammate(RoleId roleId);
    /// A member who does not lead proposes the role to the leader instead.
    void InviteRemoteRoleJoinTeam(RoleId roleId);
    void ApplyJoinTeam(RoleId roleId);
    // These three ask the player to confirm.
    void LeaveTeam();
    void KickMember(RoleId roleId);
    void ChangerTeamLeader(RoleId roleId);

    // The buttons of the boxes. Each box remembers whom it is about, so several can be open at once.
    void onSignalAgreeInvite(RoleId inviterId);
    void onSignalDisagreeInvite(RoleId inviterId);
    void onSignalLeaderAgreeMemberInvite(RoleId proposerId, RoleId inviteeId);
    void onSignalLeaderDisagreeMemberInvite(RoleId proposerId, RoleId inviteeId);
    void onSignalLeaderAgreeApply(RoleId applicantId);
    void onSignalLeaderDisagreeApply(RoleId applicantId);
    void onSignalKickMemberConfirm(RoleId memberId);
    void onSignalChangeTeamLeaderConfirm(RoleId memberId);
    void onSignalLeaveTeamConfirm();

private:
    /// What another player has done, which is shown with that player's name.
    struct Approach {
        enum class Kind { Invitation, Proposal, Refusal, Application };

        Kind kind;
        RoleId roleId;
        RoleId proposerId = kNoId;

        bool operator==(const Approach&) const = default;
    };

    // TeamMgr.cpp
    tagTeammateData* findMember(RoleId roleId);
    tagTeammateData* findOtherMember(RoleId roleId);
    tagTeammateData& addMember(RoleId roleId);
    void onGetName(RoleId roleId, const std::string& name);
    unsigned onServerGetTeamID(const NET_SIS_get_team_id& msg);
    unsigned onServerPlayerTeamSet(const NET_SIS_team_leader_set& msg);
    unsigned onServerRoleStateToTeammate(const NET_SIS_role_state_to_team& msg);
    unsigned onServerRemoteattChange_Signle(const NET_SIS_single_remote_att_change& msg);
    unsigned onServerTeammateLevelChange(const NET_SIS_change_role_level& msg);
    unsigned onServerTeammateLevelChangeEx(const NET_SIS_change_role_level_ex& msg);
    unsigned onServerRolePositionChanged(const NET_SIS_role_position_to_team& msg);

    // TeamRequests.cpp
    void present(const Approach& approach);
    void presentWithName(const Approach& approach, const std::string& name, bool nameWasAwaited);
    unsigned onServerInviteJoinTeam(const NET_SIS_invite_join_team& msg);
    unsigned onServerMemberInviteJoinTeamToLeader(const NET_SIS_member_invite_join_team_to_leader& msg);
    unsigned onServerApplyJoinTeamToLeader(const NET_SIS_apply_data& msg);
    unsigned onServerInvitetoLeader(const NET_SIS_invite_to_leader& msg);
    unsigned onServerMemberInviteJoinTeam(const NET_SIS_member_invite_join_team& msg);
    unsigned onServerMemberInviteJoinTeamReply(const NET_SIS_member_invite_join_team_reply& msg);
    unsigned onServerApplyJoinTeam(const NET_SIS_apply_join_team& msg);
    unsigned onServerApplyJoinTeamReply(const NET_SIS_apply_join_team_reply& msg);

    // TeamRoster.cpp
    void admit(const NET_SIS_invite_reply& msg);
    void changeLeader(RoleId leaderId);
    void swapTeamLeaderPosFirst(RoleId leaderId);
    void removeMember(RoleId roleId, int textId);
    void endTeam(int textId);
    void onMemberLeft(RoleId roleId, RoleId leaderId);
    void onMemberOffline(RoleId roleId, RoleId leaderId);
    void setOnline(RoleId roleId, bool online);
    unsigned onServerInviteReplay(const NET_SIS_invite_reply& msg);
    unsigned onServerChangeLeader(const NET_SIS_change_leader& msg);
    unsigned onServerLeaveTeam(const NET_SIS_leave_team& msg);
    unsigned onServerMemberOnline(const NET_SIS_member_online& msg);
    unsigned onServerKickMember(const NET_SIS_kick_member& msg);

    uint32_t teamId_ = kNoId;
    std::vector<tagTeammateData> members_;
    RoleId leaderId_ = kNoId;
    RoleId localRoleId_ = kNoId;
    std::vector<Approach> awaitingName_;
    /// The players whom members have proposed, until the leader has answered.
    std::set<RoleId> proposed_;
    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
};
