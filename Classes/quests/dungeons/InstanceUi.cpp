#include "quests/dungeons/InstanceUi.h"

// TODO(dungeons): the window.
Ref<Node> InstanceUi::openUi() {
    return nullptr;
}
void InstanceUi::updateData() {}
Rect InstanceUi::getJoinBtnRect(int) const {
    return {};
}
void InstanceUi::setLastTimes(int) {}
