#include "social/team/TeamViews.h"

#include "quests/ladder/LadderUi.h"
#include "quests/log/QuestLogHooks.h"
#include "quests/log/TaskTraceUi.h"
#include "social/team/TeamMgr.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"

namespace team_views {

namespace {

TaskTraceUi* tracker() {
    return questLogHooks().tracker();
}

} // namespace

void add(const tagTeammateData& member) {
    if (tracker() && !member.name.empty()) {
        tracker()->addGroupMember(member.roleId);
        tracker()->updateGroupList();
    }
    notifyUi(&LadderUi::addLadderTeamMemder, member.roleId);
    notifyUi(&LadderUi::updateTeamMemderList);
}

void remove(RoleId roleId) {
    if (tracker()) {
        tracker()->removeGroupMember(roleId);
        tracker()->updateGroupList();
    }
    notifyUi(&LadderUi::dleLadderTeamMemder, roleId);
    notifyUi(&LadderUi::updateTeamMemderList);
}

void clear() {
    if (tracker()) {
        tracker()->removeAllMember();
        tracker()->updateGroupList();
    }
    notifyUi(&LadderUi::removeAllTeamMender);
}

void refill(const tagTeammateData& member) {
    if (tracker())
        tracker()->modifyMemberData(&member);
}

void reorder() {
    if (tracker())
        tracker()->updateGroupList();
}

} // namespace team_views
