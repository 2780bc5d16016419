// The team manager's roster: who joins, leads, leaves, and comes and goes online.
#include "social/team/TeamMgr.h"

#include "foundation/base/Lists.h"
#include "foundation/text/StringMgr.h"
#include "quests/ladder/LadderUi.h"
#include "social/prentice/MasterPrenticeMgr.h"
#include "social/team/TeamTexts.h"
#include "social/team/TeamViews.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"

using namespace team_texts;

// A target that already has a team gets its tip and then leaves by the second check, because that
// code is not kTeamSuccess either. A refusal is presented to the local player when roleIds[0] is
// their own id, with roleIds[1] as the other party.
unsigned TeamMgr::onServerInviteReplay(const NET_SIS_invite_reply& msg) {
    if (msg.result == kTeamTargetHasTeam)
        showTipText(kHasTeam);
    if (msg.result != kTeamSuccess)
        return 0;

    if (msg.answer == TeamAnswer::Agree)
        admit(msg);
    else if (msg.answer == TeamAnswer::Refuse && msg.roleIds[0] == localRoleId_ && msg.roleIds[1] != kNoId)
        present({Approach::Kind::Refusal, msg.roleIds[1]});
    return 0;
}

void TeamMgr::admit(const NET_SIS_invite_reply& msg) {
    // The ids end at the first kNoId. The local player and existing teammates are passed over, so
    // a repeated reply neither adds a member twice nor repeats the tip.
    for (const RoleId id : msg.roleIds) {
        if (id == kNoId)
            break;
        if (id != localRoleId_ && !is_teammate(id)) {
            addMember(id);
            showTipText(kJoined);
        }
    }
    // Runs after the members are added, so that changeLeader can find the first id among them and
    // move it to the front.
    if (leaderId_ == kNoId)
        changeLeader(msg.roleIds[0]);
}

unsigned TeamMgr::onServerChangeLeader(const NET_SIS_change_leader& msg) {
    if (msg.result == kTeamSuccess)
        changeLeader(msg.leaderId);
    else if (msg.result == kTeamNotLeader)
        showTipText(kNotLeader);
    return 0;
}

void TeamMgr::changeLeader(RoleId leaderId) {
    leaderId_ = leaderId;
    if (isLocalLeader()) {
        notifyUi(&LadderUi::updateBtnStatue);
        showTipText(kYouLead);
    }
    // The swap comes before both reorder and the tip: the tip takes the new leader's name from the
    // front of members_.
    swapTeamLeaderPosFirst(leaderId);
    team_views::reorder();
    if (!isLocalLeader() && !members_.empty())
        showTip(members_.front().name + uiText(kNowLeads));
}

// Exchanges two places and leaves the rest alone: A, B, C with C leading becomes C, B, A. An id
// that is not in the list changes nothing.
void TeamMgr::swapTeamLeaderPosFirst(RoleId leaderId) {
    if (tagTeammateData* leader = findMember(leaderId); leader && leader != &members_.front())
        std::swap(*leader, members_.front());
}

unsigned TeamMgr::onServerLeaveTeam(const NET_SIS_leave_team& msg) {
    // The local player's own going offline ends nothing; only a real departure does.
    if (msg.roleId == localRoleId_) {
        if (!msg.wentOffline)
            endTeam(kYouLeft);
    } else if (msg.wentOffline) {
        onMemberOffline(msg.roleId, msg.leaderId);
    } else {
        onMemberLeft(msg.roleId, msg.leaderId);
    }
    return 0;
}

// The member goes first, so that the last one's departure dissolves the team instead of naming a
// new leader.
void TeamMgr::onMemberLeft(RoleId roleId, RoleId leaderId) {
    removeMember(roleId, kLeft);
    if (members_.empty())
        endTeam(kDissolved);
    else if (leaderId != leaderId_)
        changeLeader(leaderId);
}

// An offline member stays in the roster. Leadership moves only if the leader was the one who went.
void TeamMgr::onMemberOffline(RoleId roleId, RoleId leaderId) {
    setOnline(roleId, false);
    if (roleId == leaderId_ && !members_.empty())
        changeLeader(leaderId);
}

unsigned TeamMgr::onServerMemberOnline(const NET_SIS_member_online& msg) {
    setOnline(msg.roleId, true);
    return 0;
}

void TeamMgr::setOnline(RoleId roleId, bool online) {
    tagTeammateData* member = findMember(roleId);
    if (!member)
        return;
    member->online = online;
    team_views::refill(*member);
    // No tip here for a role that MasterPrenticeMgr says it announces.
    if (!MasterPrenticeMgr::getInstance()->announces(roleId))
        showTip(member->name + uiText(online ? kCameOnline : kWentOffline));
}

unsigned TeamMgr::onServerKickMember(const NET_SIS_kick_member& msg) {
    if (msg.result != kTeamSuccess)
        return 0;
    if (msg.memberId == localRoleId_) {
        endTeam(kYouWereExpelled);
        return 0;
    }
    removeMember(msg.memberId, kWasExpelled);
    if (members_.empty())
        endTeam(kDissolved);
    return 0;
}

void TeamMgr::removeMember(RoleId roleId, int textId) {
    const tagTeammateData* member = get_teammate_data(roleId);
    if (!member)
        return;
    // The name must be read before the erase, which invalidates the pointer; the views are then
    // told by id.
    showTip(member->name + uiText(textId));
    eraseElement(members_, member);
    team_views::remove(roleId);
}

void TeamMgr::endTeam(int textId) {
    initialTeamInfo();
    team_views::clear();
    showTipText(textId);
}
