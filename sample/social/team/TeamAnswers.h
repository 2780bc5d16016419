// The stand-in's teams. Every sample player accepts an invitation; two have a team already, which takes applicants.
#pragma once

#include "foundation/Connection.h"
#include "server/Answers.h"
#include "social/team/TeamMessages.h"

#include <vector>

class SampleWorld;

class TeamAnswers : public Answers {
public:
    /// 夜无影 in town leads 柳轻烟.
    static constexpr RoleId kStandingLeader = 103;
    static constexpr RoleId kStandingMember = 131;

    explicit TeamAnswers(StandInServer& server);

    /// Has another player invite the player.
    void inviteFrom(RoleId inviterId);
    /// Puts a player into the team of `hostId` at once, founding it if need be. One of the two is the player.
    void join(RoleId hostId, RoleId newcomerId);
    /// Has a member, or the player, leave.
    void leave(RoleId id);

    /// The player's team with the player in it and the leader first; empty when there is none.
    std::vector<RoleId> members;

private:
    SampleWorld& world() const;
    RoleId playerId() const;
    bool isMember(RoleId id) const;
    void reset();
    void mark(RoleId id, uint32_t teamId, bool leads = false);
    void markMembers();
    void report(RoleId id);
    void remove(RoleId id);
    TeamResult invite(RoleId inviteeId);

    void onInvite(const NET_SIC_invite_join_team& request);
    void onPropose(const NET_SIC_member_invite_join_team& request);
    void onInviteReply(const NET_SIC_invite_reply& request);
    void onApply(const NET_SIC_apply_join_team& request);
    void onApplyReply(const NET_SIC_apply_join_team_reply& request);
    void onProposalReply(const NET_SIC_member_invite_join_team_replay& request);
    void onKick(const NET_SIC_kick_member& request);
    void onChangeLeader(const NET_SIC_change_leader& request);
    void onLeave(const NET_SIC_leave_team& request);

    /// The team that the player is not in, with the leader first.
    std::vector<RoleId> others_;
    uint32_t teamId_ = kNoId;
    uint32_t nextTeamId_ = 1;
    ScopedConnection entered_;
};
