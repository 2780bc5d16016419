/*
 * Passes roster changes on to the quest tracker, through the trace hooks, and to the ladder
 * window, through notifyUi. Changes of membership go to both, while refill and reorder touch the
 * tracker alone. Each change of the tracker's membership is followed by updateGroupList.
 */
#include "social/team/TeamViews.h"

#include "quests/ladder/LadderUi.h"
#include "social/team/TeamHooks.h"
#include "social/team/TeamMgr.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"

namespace team_views {

namespace {

TeamHooks::Trace& tracker() {
    return teamHooks().trace;
}

} // namespace

void add(const tagTeammateData& member) {
    // A nameless member still reaches the ladder window, which is given just the id.
    if (!member.name.empty()) {
        tracker().addGroupMember(member.roleId);
        tracker().updateGroupList();
    }
    notifyUi(&LadderUi::addLadderTeamMemder, member.roleId);
    notifyUi(&LadderUi::updateTeamMemderList);
}

void remove(RoleId roleId) {
    tracker().removeGroupMember(roleId);
    tracker().updateGroupList();
    notifyUi(&LadderUi::dleLadderTeamMemder, roleId);
    notifyUi(&LadderUi::updateTeamMemderList);
}

void clear() {
    tracker().removeAllMember();
    tracker().updateGroupList();
    notifyUi(&LadderUi::removeAllTeamMender);
}

void refill(const tagTeammateData& member) {
    tracker().modifyMemberData(&member);
}

void reorder() {
    tracker().updateGroupList();
}

} // namespace team_views
