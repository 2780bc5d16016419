/*
 * Keeps the roster of teammates up to date from the server's messages. Each handler finds the
 * member's record by role id and changes it, and those for state and points then pass it on to the
 * team views. Init_Signal registers the two handlers needed before the world opens, Init the
 * others, and Destroy drops them all. Names come separately through NameMgr2: onGetName completes
 * the record and then releases the invitations and requests that were waiting for that name.
 */
#include "social/team/TeamMgr.h"

#include "foundation/base/Lists.h"
#include "social/prentice/MasterPrenticeMgr.h"
#include "social/team/TeamViews.h"
#include "world/WorldEventMessages.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

namespace {

// Skips a member whose state or name is still missing; onGetName tries again once the name is
// there.
void showIfKnown(const tagTeammateData& member) {
    if (member.level > 0 && !member.name.empty())
        team_views::add(member);
}

/// Null for a value that the team does not follow.
int* fieldOf(tagTeammateData& member, RemoteValue value) {
    switch (value) {
    case kRemoteMaxHp:
        return &member.maxHp;
    case kRemoteHp:
        return &member.hp;
    case kRemoteMaxMp:
        return &member.maxMp;
    case kRemoteMp:
        return &member.mp;
    default:
        return nullptr;
    }
}

} // namespace

// All defaults, so it reads as an offline role with no id, level or name.
const tagTeammateData TeamMgr::INVALID_TEAM_MEMBER_DATA;

TeamMgr* TeamMgr::getInstance() {
    return &singleton<TeamMgr>();
}

TeamMgr::TeamMgr() : nameArrived_(NameMgr2::getInstance()->nameArrived.connect(this, &TeamMgr::onGetName)) {
    // Lets the master and prentice feature ask about the team. The lambdas keep this pointer, so
    // the manager must outlive their use.
    prenticeTeamView() = {.inTeam = [this] { return teamId_ != kNoId; },
                          .isTeammate = [this](RoleId id) { return is_teammate(id); }};
}

void TeamMgr::Init_Signal() {
    handlers_.add(this, &TeamMgr::onServerRoleStateToTeammate, &TeamMgr::onServerGetTeamID);
}

void TeamMgr::Init() {
    // Needs the local player to exist already. Otherwise the id stays kNoId and messages about the
    // local player are not recognised as such.
    localRoleId_ = localPlayer() ? localPlayer()->getId() : kNoId;
    handlers_.add(this, &TeamMgr::onServerInviteJoinTeam, &TeamMgr::onServerInvitetoLeader,
                  &TeamMgr::onServerPlayerTeamSet, &TeamMgr::onServerInviteReplay,
                  &TeamMgr::onServerMemberInviteJoinTeamToLeader, &TeamMgr::onServerApplyJoinTeamToLeader,
                  &TeamMgr::onServerMemberInviteJoinTeamReply, &TeamMgr::onServerMemberInviteJoinTeam,
                  &TeamMgr::onServerApplyJoinTeam, &TeamMgr::onServerApplyJoinTeamReply, &TeamMgr::onServerKickMember,
                  &TeamMgr::onServerChangeLeader, &TeamMgr::onServerLeaveTeam, &TeamMgr::onServerMemberOnline,
                  &TeamMgr::onServerRemoteattChange_Signle, &TeamMgr::onServerTeammateLevelChange,
                  &TeamMgr::onServerTeammateLevelChangeEx, &TeamMgr::onServerRolePositionChanged);
}

void TeamMgr::Destroy() {
    ClearInfo();
    // Drops the handlers of Init_Signal too, so both registrations are needed before the team is
    // followed again.
    handlers_.clear();
}

void TeamMgr::ClearInfo() {
    initialTeamInfo();
    localRoleId_ = kNoId;
}

// Leaves localRoleId_ alone, because the same player may join another team. ClearInfo resets that
// as well.
void TeamMgr::initialTeamInfo() {
    members_.clear();
    teamId_ = kNoId;
    leaderId_ = kNoId;
    awaitingName_.clear();
    proposed_.clear();
}

void TeamMgr::Refresh_GroupInfo() {
    std::ranges::for_each(members_, showIfKnown);
}

const tagTeammateData* TeamMgr::get_teammate_data(RoleId roleId) const {
    return roleId == kNoId ? nullptr : findIn(members_, roleId, &tagTeammateData::roleId);
}

const tagTeammateData& TeamMgr::getTeamMemberData(RoleId roleId) const {
    const tagTeammateData* member = get_teammate_data(roleId);
    return member ? *member : INVALID_TEAM_MEMBER_DATA;
}

tagTeammateData* TeamMgr::findMember(RoleId roleId) {
    return roleId == kNoId ? nullptr : findIn(members_, roleId, &tagTeammateData::roleId);
}

// Keeps changes meant for teammates away from the local player's own id.
tagTeammateData* TeamMgr::findOtherMember(RoleId roleId) {
    return roleId == localRoleId_ ? nullptr : findMember(roleId);
}

tagTeammateData& TeamMgr::addMember(RoleId roleId) {
    // Growing the vector may move the records, so pointers and references taken earlier must not
    // be used after this.
    tagTeammateData& member = members_.emplace_back();
    member.roleId = roleId;
    NameMgr2::getInstance()->queryName(roleId, member.name);
    return member;
}

void TeamMgr::onGetName(RoleId roleId, const std::string& name) {
    if (tagTeammateData* member = findMember(roleId)) {
        member->name = name;
        showIfKnown(*member);
    }
    // One name can release several approaches, such as an invitation and an application by the
    // same role. Passing true selects the wording for a stranger's invitation.
    takeMatching(
        awaitingName_, [roleId](const Approach& approach) { return approach.roleId == roleId; },
        [this, &name](const Approach& approach) { presentWithName(approach, name, true); });
}

unsigned TeamMgr::onServerGetTeamID(const NET_SIS_get_team_id& msg) {
    teamId_ = msg.teamId;
    return 0;
}

unsigned TeamMgr::onServerPlayerTeamSet(const NET_SIS_team_leader_set& msg) {
    // A player out of view has no object to mark, yet the local team id below is still updated.
    if (Player* player = RoleManager::getInstance()->findPlayer(msg.roleId)) {
        player->setPlayerTeamID(msg.teamId);
        player->setTeamLeader(msg.isLeader != 0);
    }
    if (msg.roleId == localRoleId_)
        teamId_ = msg.teamId;
    return 0;
}

unsigned TeamMgr::onServerRoleStateToTeammate(const NET_SIS_role_state_to_team& msg) {
    if (msg.roleId == kNoId)
        return 0;
    // Looking first keeps one record per role: a repeated report overwrites the state but leaves
    // name and position as they were.
    tagTeammateData* known = findMember(msg.roleId);
    tagTeammateData& member = known ? *known : addMember(msg.roleId);
    member.hp = msg.hp;
    member.maxHp = msg.maxHp;
    member.mp = msg.mp;
    member.maxMp = msg.maxMp;
    member.online = msg.online != 0;
    member.level = msg.level;
    member.classType = msg.classType;
    member.sex = msg.sex;
    // Before the views, which mark the leader.
    if (msg.isLeader)
        leaderId_ = msg.roleId;
    team_views::add(member);
    return 0;
}

unsigned TeamMgr::onServerRemoteattChange_Signle(const NET_SIS_single_remote_att_change& msg) {
    tagTeammateData* member = isPlayerId(msg.roleId) ? findOtherMember(msg.roleId) : nullptr;
    // Null for a non-player, the local player, a stranger or a value the team does not follow, and
    // then the views are not refilled either.
    if (int* field = member ? fieldOf(*member, msg.change.type) : nullptr) {
        *field = msg.change.value;
        team_views::refill(*member);
    }
    return 0;
}

unsigned TeamMgr::onServerTeammateLevelChange(const NET_SIS_change_role_level& msg) {
    if (tagTeammateData* member = findOtherMember(msg.roleId))
        member->level = msg.level;
    return 0;
}

unsigned TeamMgr::onServerTeammateLevelChangeEx(const NET_SIS_change_role_level_ex& msg) {
    // Repacked so that both forms of the message take the same path.
    return onServerTeammateLevelChange({.roleId = msg.roleId, .level = msg.level});
}

unsigned TeamMgr::onServerRolePositionChanged(const NET_SIS_role_position_to_team& msg) {
    if (tagTeammateData* member = findOtherMember(msg.roleId)) {
        const Vec2 position = WirePoint(Vec2(msg.x, msg.y)).toVec2();
        // Stored together with the position, which means something only on its own map.
        member->mapId = msg.mapId;
        member->posX = position.x;
        member->posY = position.y;
    }
    return 0;
}
