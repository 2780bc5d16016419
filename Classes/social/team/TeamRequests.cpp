// The team manager's dialogue: what the player asks for, what others ask of the player, and how the server replies.
#include "social/team/TeamMgr.h"

#include "foundation/text/StringMgr.h"
#include "quests/ladder/LadderMgr.h"
#include "social/team/TeamTexts.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

using namespace team_texts;

namespace {

// Counts the others only, as members_ does, so the local player comes on top.
constexpr size_t kMostTeammates = 5;
// Two others and the local player make the three of a three-on-three.
constexpr size_t kLadderTeammates = 2;
constexpr MapNumber kMapWithoutTeams{121};
constexpr int kBriefTipSeconds = 1;

// Offline is not listed here; onServerInvitetoLeader handles that code before it turns to this
// table.
constexpr CodeText kInviteRefusals[] = {
    {kTeamTargetHasTeam, kHasTeam}, {kTeamTargetBusy, kInviteeBusy}, {kTeamFull, kTeamIsFull}};
constexpr CodeText kApplyRefusals[] = {
    {kTeamTargetBusy, kLeaderBusy}, {kTeamFull, kTeamIsFull}, {kTeamTargetHasNoTeam, kHasNoTeam}};

/// Says so when a ladder fight keeps the team as it is.
bool refuseChange() {
    // The refusing helpers show the tip themselves, so a caller that gets true just returns.
    const bool locked = LadderMgr::getInstance()->isVsBattle();
    if (locked)
        showTipText(kLockedByLadder);
    return locked;
}

/// The same, and also where no team may form.
bool refuseGrowth() {
    // On the map without teams the answer is yes whatever the ladder says, and the same tip is
    // shown. Elsewhere only a ladder fight refuses.
    if (MapManager::getInstance()->getCurMapNumber() != kMapWithoutTeams)
        return refuseChange();
    showTipText(kLockedByLadder);
    return true;
}

// Returns the box so that the caller can attach what each button does.
ShownBox showAnswerBox(const std::string& text) {
    return showConfirmBox(text, kCaptionNotice, kAgree, kRefuse);
}

} // namespace

void TeamMgr::MakeTeammate(RoleId roleId) {
    const LadderMgr* ladder = LadderMgr::getInstance();
    // Applies only while queued for three-on-three: with two teammates already there, a third is
    // turned away before any message is sent.
    if (ladder->queued && ladder->vsType == LadderMgr::kThreeOnThree && members_.size() >= kLadderTeammates)
        return showTipText(kLadderTeamFull);

    // Held in a local so that the iterator found in it stays valid below.
    const auto inView = RoleManager::getInstance()->getAllRemotePlayer();
    const auto entry = inView.find(roleId);
    // Null for a role out of view or one that is no player. Such a role is invited, since no team
    // is known for it.
    const Player* player = entry == inView.end() ? nullptr : entry->second->asPlayer();
    if (player && player->getPlayerTeamID() != kNoId)
        ApplyJoinTeam(roleId);
    else
        InviteRemoteRoleJoinTeam(roleId);
}

void TeamMgr::InviteRemoteRoleJoinTeam(RoleId roleId) {
    // The refusal is tested first, so its tip appears even for an unusable id. No role, or the
    // player's own, then ends quietly.
    if (refuseGrowth() || roleId == kNoId || !localPlayer() || roleId == localPlayer()->getId())
        return;
    if (members_.size() == kMostTeammates)
        return showTipText(kTeamIsFull);
    if (is_teammate(roleId))
        return showTipText(kAlreadyTeammate);

    // The first test is needed because outside a team leaderId_ is kNoId, so the local player does
    // not count as leader although free to invite.
    if (teamId_ == kNoId || isLocalLeader())
        sendMessage(NET_SIC_invite_join_team{.inviteeId = roleId});
    else
        sendMessage(NET_SIC_member_invite_join_team{.inviteeId = roleId});
    // Shown at once, before the server has judged the invitation; a refusal comes later as a tip
    // of its own.
    showTip(kTextInvitationSent, kBriefTipSeconds);
}

void TeamMgr::ApplyJoinTeam(RoleId roleId) {
    if (refuseGrowth())
        return;
    // Someone already in a team cannot apply. The tip tells whether the role is in that same team
    // or the player would have to leave first.
    if (teamId_ == kNoId)
        sendMessage(NET_SIC_apply_join_team{.memberId = roleId});
    else
        showTipText(is_teammate(roleId) ? kAlreadyTeammate : kHasTeam);
}

void TeamMgr::LeaveTeam() {
    // Nothing is sent until the player confirms.
    if (!refuseChange())
        showConfirmBox(uiText(kAskLeave)).onOk(this, &TeamMgr::onSignalLeaveTeamConfirm);
}

void TeamMgr::KickMember(RoleId roleId) {
    if (refuseChange())
        return;
    if (!isLocalLeader())
        return showTipText(kNotLeader);
    // The player's own id or a stranger's finds no record, and no box opens. The lambda keeps the
    // id and not the pointer, because the record may be gone by the time the box is answered.
    if (const tagTeammateData* member = findOtherMember(roleId))
        showConfirmBox(uiText(kAskExpel) + member->name).onOk([this, roleId] { onSignalKickMemberConfirm(roleId); });
}

void TeamMgr::ChangerTeamLeader(RoleId roleId) {
    if (refuseChange() || teamId_ == kNoId)
        return;
    if (!isLocalLeader())
        return showTipText(kNotLeader);
    // Unlike KickMember, this explains itself when the role is no teammate. The successor must
    // also be online.
    const tagTeammateData* member = get_teammate_data(roleId);
    if (!member)
        return showTipText(kNotTeammate);
    if (!member->online)
        return showTipText(kOffline);
    showConfirmBox(uiText(kAskHandOver) + member->name).onOk([this, roleId] {
        onSignalChangeTeamLeaderConfirm(roleId);
    });
}

void TeamMgr::onSignalAgreeInvite(RoleId inviterId) {
    sendMessage(NET_SIC_invite_reply{.inviterId = inviterId, .answer = TeamAnswer::Agree});
}

void TeamMgr::onSignalDisagreeInvite(RoleId inviterId) {
    sendMessage(NET_SIC_invite_reply{.inviterId = inviterId, .answer = TeamAnswer::Refuse});
}

void TeamMgr::onSignalLeaderAgreeMemberInvite(RoleId proposerId, RoleId inviteeId) {
    sendMessage(NET_SIC_member_invite_join_team_replay{
        .proposerId = proposerId, .inviteeId = inviteeId, .answer = TeamAnswer::Agree});
    // Once answered, the same player may be proposed again. Without this,
    // onServerMemberInviteJoinTeamToLeader would go on dropping later proposals.
    proposed_.erase(inviteeId);
}

void TeamMgr::onSignalLeaderDisagreeMemberInvite(RoleId proposerId, RoleId inviteeId) {
    sendMessage(NET_SIC_member_invite_join_team_replay{
        .proposerId = proposerId, .inviteeId = inviteeId, .answer = TeamAnswer::Refuse});
    proposed_.erase(inviteeId);
}

void TeamMgr::onSignalLeaderAgreeApply(RoleId applicantId) {
    sendMessage(NET_SIC_apply_join_team_reply{.applicantId = applicantId, .answer = TeamAnswer::Agree});
}

void TeamMgr::onSignalLeaderDisagreeApply(RoleId applicantId) {
    sendMessage(NET_SIC_apply_join_team_reply{.applicantId = applicantId, .answer = TeamAnswer::Refuse});
}

void TeamMgr::onSignalKickMemberConfirm(RoleId memberId) {
    // The leader is read when the box is confirmed, not when it was opened.
    sendMessage(NET_SIC_kick_member{.leaderId = leaderId_, .memberId = memberId});
}

void TeamMgr::onSignalChangeTeamLeaderConfirm(RoleId memberId) {
    // The message's leaderId carries the chosen successor.
    if (memberId != kNoId)
        sendMessage(NET_SIC_change_leader{.leaderId = memberId});
}

void TeamMgr::onSignalLeaveTeamConfirm() {
    // Only asks the server; the roster is left untouched here.
    sendMessage(NET_SIC_leave_team{});
}

// Shows the approach at once if the name is known, and otherwise parks it for onGetName. An equal
// one already waiting is not added again, so a stranger who invites twice before the name arrives
// causes one box.
void TeamMgr::present(const Approach& approach) {
    if (std::string name; NameMgr2::getInstance()->queryName(approach.roleId, name))
        presentWithName(approach, name, false);
    else if (std::ranges::find(awaitingName_, approach) == awaitingName_.end())
        awaitingName_.push_back(approach);
}

void TeamMgr::presentWithName(const Approach& approach, const std::string& name, bool nameWasAwaited) {
    // The ids are copied because the buttons are pressed long after the approach passed in may
    // have gone.
    const RoleId id = approach.roleId;
    const RoleId proposerId = approach.proposerId;
    switch (approach.kind) {
    case Approach::Kind::Invitation:
        showAnswerBox(name + uiText(nameWasAwaited ? kStrangerInvitesYou : kInvitesYou))
            .onOk([this, id] { onSignalAgreeInvite(id); })
            .onCancel([this, id] { onSignalDisagreeInvite(id); });
        break;
    case Approach::Kind::Proposal:
        // The name is that of the proposed player. The proposer is not shown and serves only to
        // address the answer.
        showAnswerBox(name + uiText(kWantsToJoin))
            .onOk([this, proposerId, id] { onSignalLeaderAgreeMemberInvite(proposerId, id); })
            .onCancel([this, proposerId, id] { onSignalLeaderDisagreeMemberInvite(proposerId, id); });
        break;
    case Approach::Kind::Refusal:
        // A refusal needs no answer, so a tip is enough.
        showTip(name + uiText(kRefusedYou));
        break;
    case Approach::Kind::Application:
        showAnswerBox(name + uiText(kWantsToJoin))
            .onOk([this, id] { onSignalLeaderAgreeApply(id); })
            .onCancel([this, id] { onSignalLeaderDisagreeApply(id); });
        break;
    }
}

unsigned TeamMgr::onServerInviteJoinTeam(const NET_SIS_invite_join_team& msg) {
    // The server tells both sides: the inviter gets a tip, the invitee the question.
    if (msg.inviterId == localRoleId_)
        showTip(kTextInvitationSent);
    else if (msg.inviteeId == localRoleId_)
        present({Approach::Kind::Invitation, msg.inviterId});
    return 0;
}

unsigned TeamMgr::onServerMemberInviteJoinTeamToLeader(const NET_SIS_member_invite_join_team_to_leader& msg) {
    // A player already proposed and not yet answered is dropped here. If members 11 and 12 both
    // propose 70, the leader sees one box, and the answer names 11.
    if (msg.inviteeId != kNoId && proposed_.insert(msg.inviteeId).second)
        present({Approach::Kind::Proposal, msg.inviteeId, msg.proposerId});
    return 0;
}

unsigned TeamMgr::onServerApplyJoinTeamToLeader(const NET_SIS_apply_data& msg) {
    // Applications do not go through proposed_; a repeat is held back only while the applicant's
    // name is awaited.
    present({Approach::Kind::Application, msg.applicantId});
    return 0;
}

unsigned TeamMgr::onServerInvitetoLeader(const NET_SIS_invite_to_leader& msg) {
    // A member who does not lead ignores the result. A player with no teammates yet still gets it,
    // having invited without a team.
    if (!isLocalLeader() && !members_.empty())
        return 0;
    if (msg.result == kTeamTargetOffline)
        showTipText(kOffline);
    else
        showCodeTip(kInviteRefusals, msg.result);
    return 0;
}

unsigned TeamMgr::onServerMemberInviteJoinTeam(const NET_SIS_member_invite_join_team& msg) {
    showCodeTip(kInviteRefusals, msg.result);
    return 0;
}

unsigned TeamMgr::onServerMemberInviteJoinTeamReply(const NET_SIS_member_invite_join_team_reply&) {
    showTipText(kLeaderRefused);
    return 0;
}

unsigned TeamMgr::onServerApplyJoinTeam(const NET_SIS_apply_join_team& msg) {
    // Success means that the application went through, not that the leader has agreed; a refusal
    // can still follow in onServerApplyJoinTeamReply.
    if (msg.result == kTeamSuccess)
        showTipText(kApplied, kBriefTipSeconds);
    else
        showCodeTip(kApplyRefusals, msg.result);
    return 0;
}

unsigned TeamMgr::onServerApplyJoinTeamReply(const NET_SIS_apply_join_team_reply& msg) {
    // Other applicants and other results pass without a tip.
    if (msg.applicantId == localRoleId_ && msg.result == kTeamLeaderRefused)
        showTipText(kLeaderRefused);
    return 0;
}
