/*
 * Keeps the player's team and one other team, and answers invitations, applications, kicks, leader
 * changes and departures. Additions go through join and departures through remove; both change the
 * lists first, then mark the roles and tell the client. The leader is whoever stands first in a
 * list, so order matters throughout. While the player has no team, members is empty. Entering the
 * world resets both lists.
 */
#include "social/team/TeamAnswers.h"

#include "world/SampleWorld.h"

#include <algorithm>

namespace {

// Also the length of the id array in the invite reply, so it cannot change without that message.
constexpr size_t kTeamSize = 5;
constexpr float kThinkingSeconds = 1;

const RegisterAnswers<TeamAnswers> registration;

} // namespace

TeamAnswers::TeamAnswers(StandInServer& server) : Answers(server) {
    answer(&TeamAnswers::onInvite, &TeamAnswers::onPropose, &TeamAnswers::onInviteReply, &TeamAnswers::onApply,
           &TeamAnswers::onApplyReply, &TeamAnswers::onProposalReply, &TeamAnswers::onKick,
           &TeamAnswers::onChangeLeader, &TeamAnswers::onLeave);
    entered_ = world().entered.connect(this, &TeamAnswers::reset);
}

SampleWorld& TeamAnswers::world() const {
    return feature<SampleWorld>();
}

RoleId TeamAnswers::playerId() const {
    return world().player().id;
}

bool TeamAnswers::isMember(RoleId id) const {
    return std::ranges::count(members, id) > 0;
}

// Team ids are set directly instead of through mark, so nothing is sent. The counter is not reset:
// the first entry gives the standing team 1, and later teams get higher numbers.
void TeamAnswers::reset() {
    members.clear();
    world().player().teamId = kNoId;
    others_ = {kStandingLeader, kStandingMember};
    const uint32_t standingTeam = nextTeamId_++;
    for (const RoleId id : others_) {
        if (SampleRole* role = world().find(id))
            role->teamId = standingTeam;
    }
}

// A role that the world cannot find is skipped, with neither a change nor a message.
void TeamAnswers::mark(RoleId id, uint32_t teamId, bool leads) {
    if (SampleRole* role = world().find(id)) {
        role->teamId = teamId;
        send(NET_SIS_team_leader_set{.roleId = id, .teamId = teamId, .isLeader = leads});
    }
}

void TeamAnswers::markMembers() {
    for (const RoleId id : members)
        mark(id, teamId_, id == members.front());
}

// Reads members.front(), so the list must not be empty; join calls this after adding the newcomer.
void TeamAnswers::report(RoleId id) {
    const SampleRole* role = world().find(id);
    if (!role || id == playerId())
        return;
    send(NET_SIS_role_state_to_team{.roleId = id,
                                    .classType = role->roleClass,
                                    .sex = static_cast<uint8_t>(role->sex),
                                    .level = role->level,
                                    .maxHp = role->maxHp,
                                    .hp = role->hp,
                                    .maxMp = role->maxMp,
                                    .mp = role->mp,
                                    .online = true,
                                    .isLeader = id == members.front()});
    send(NET_SIS_role_position_to_team{
        .roleId = id, .mapId = world().idOfMap(role->map), .x = role->position.x, .y = role->position.y});
}

void TeamAnswers::join(RoleId hostId, RoleId newcomerId) {
    const SampleRole* host = world().find(hostId);
    // Checked here as well as in invite, because a delayed join may find that the team has filled
    // up or that the role is already in it.
    if (!host || !world().find(newcomerId) || isMember(newcomerId) || members.size() == kTeamSize)
        return;
    // An empty list means that the player has no team yet. If the host has one, it is taken to be
    // others_, which moves over whole: joining 103 turns {103, 131} into {103, 131, player}.
    // Otherwise the host founds a team under a new id and leads it.
    const bool isNewToPlayer = members.empty();
    if (isNewToPlayer) {
        const bool hasTeam = host->teamId != kNoId;
        members = hasTeam ? std::exchange(others_, {}) : std::vector{hostId};
        teamId_ = hasTeam ? host->teamId : nextTeamId_++;
    }
    members.push_back(newcomerId);

    // A player who has just got a team needs to hear of everyone in it; an existing team needs to
    // hear only of the newcomer.
    const std::vector<RoleId> strangers = isNewToPlayer ? members : std::vector{newcomerId};
    for (const RoleId id : strangers)
        world().tellName(id);
    markMembers();
    // The reply has a fixed number of places, so a team of three sends three ids followed by two
    // kNoId.
    std::array<RoleId, kTeamSize> ids;
    ids.fill(kNoId);
    std::ranges::copy(members, ids.begin());
    send(NET_SIS_invite_reply{.roleIds = ids, .answer = TeamAnswer::Agree});
    for (const RoleId id : strangers)
        report(id);
}

void TeamAnswers::remove(RoleId id) {
    std::erase(members, id);
    mark(id, kNoId);
    // A team of one is dissolved, so a team that remains has at least two members.
    if (members.size() == 1) {
        mark(members.front(), kNoId);
        members.clear();
    }
    // Marked again because erasing the first member passes the lead to the next. With an empty
    // list this does nothing.
    markMembers();
    if (!members.empty() && !isMember(playerId())) {
        // The player has left a team that goes on without them. The inner exchange empties members
        // into others_, and the outer one returns the former others_, whose roles then lose their
        // team, since only one team besides the player's is kept.
        for (const RoleId abandoned : std::exchange(others_, std::exchange(members, {})))
            mark(abandoned, kNoId);
    }
}

void TeamAnswers::leave(RoleId id) {
    if (!isMember(id))
        return;
    // Sent before remove, while the list still shows who leads. If the leader is leaving, the
    // second member is named, being the one who moves up.
    send(NET_SIS_leave_team{.roleId = id, .leaderId = members[members.front() == id ? 1 : 0]});
    remove(id);
}

void TeamAnswers::inviteFrom(RoleId inviterId) {
    send(NET_SIS_invite_join_team{.inviterId = inviterId, .inviteeId = playerId()});
}

TeamResult TeamAnswers::invite(RoleId inviteeId) {
    const SampleRole* invitee = world().find(inviteeId);
    if (!invitee || !invitee->isPlayer())
        return kTeamTargetOffline;
    if (invitee->teamId != kNoId)
        return kTeamTargetHasTeam;
    if (members.size() == kTeamSize)
        return kTeamFull;
    // The caller gets its result now, but the invitee joins only after the delay.
    server().after(kThinkingSeconds, [this, inviteeId] { join(playerId(), inviteeId); });
    return kTeamSuccess;
}

void TeamAnswers::onInvite(const NET_SIC_invite_join_team& request) {
    send(NET_SIS_invite_to_leader{.result = invite(request.inviteeId)});
}

void TeamAnswers::onPropose(const NET_SIC_member_invite_join_team& request) {
    send(NET_SIS_member_invite_join_team{.result = invite(request.inviteeId)});
}

void TeamAnswers::onInviteReply(const NET_SIC_invite_reply& request) {
    if (request.answer == TeamAnswer::Agree)
        join(request.inviterId, playerId());
}

void TeamAnswers::onApply(const NET_SIC_apply_join_team& request) {
    const RoleId hostId = request.memberId;
    // Only a member of the other team can be applied to; any other role is answered as having no
    // team.
    if (std::ranges::count(others_, hostId) == 0)
        return send(NET_SIS_apply_join_team{.result = kTeamTargetHasNoTeam});
    send(NET_SIS_apply_join_team{});
    server().after(kThinkingSeconds, [this, hostId] { join(hostId, playerId()); });
}

void TeamAnswers::onApplyReply(const NET_SIC_apply_join_team_reply& request) {
    if (request.answer == TeamAnswer::Agree)
        join(playerId(), request.applicantId);
}

void TeamAnswers::onProposalReply(const NET_SIC_member_invite_join_team_replay& request) {
    if (request.answer == TeamAnswer::Agree)
        invite(request.inviteeId);
}

void TeamAnswers::onKick(const NET_SIC_kick_member& request) {
    if (!isMember(request.memberId))
        return;
    send(NET_SIS_kick_member{.memberId = request.memberId});
    remove(request.memberId);
}

void TeamAnswers::onChangeLeader(const NET_SIC_change_leader& request) {
    const auto leader = std::ranges::find(members, +request.leaderId);
    if (leader == members.end() || members.front() != playerId())
        return send(NET_SIS_change_leader{.result = kTeamNotLeader});
    // The old and new leaders trade places and the rest stay put: handing {player, 101, 131} to
    // 131 gives {131, 101, player}.
    std::iter_swap(members.begin(), leader);
    send(NET_SIS_change_leader{.leaderId = request.leaderId});
    markMembers();
}

void TeamAnswers::onLeave(const NET_SIC_leave_team&) {
    leave(playerId());
}
