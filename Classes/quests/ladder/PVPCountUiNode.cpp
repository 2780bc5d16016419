#include "quests/ladder/PVPCountUiNode.h"

// TODO(ladder): the overlay.
Ref<PVPCountUiNode> PVPCountUiNode::openUi() {
    return nullptr;
}
void PVPCountUiNode::set_Time_left(int, int) {}
void PVPCountUiNode::add_battleRoleDeath(RoleId, int) {}
void PVPCountUiNode::scheduleDeathTime() {}
