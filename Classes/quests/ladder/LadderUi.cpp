#include "quests/ladder/LadderUi.h"

// TODO(ladder): the window.
Ref<Node> LadderUi::openUi() {
    return nullptr;
}
void LadderUi::addLadderTeamMemder(RoleId) {}
void LadderUi::dleLadderTeamMemder(RoleId) {}
void LadderUi::removeAllTeamMender() {}
void LadderUi::updateTeamMemderList() {}
void LadderUi::updateBtnStatue() {}
void LadderUi::updateFriendList() {}
void LadderUi::onFriendName(RoleId, const std::string&) {}
