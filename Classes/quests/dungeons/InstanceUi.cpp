#include "quests/dungeons/InstanceUi.h"

// TODO(dungeons): the window.
Ref<Node> InstanceUi::openUi() {
    return nullptr;
}
void InstanceUi::setLastTimes(int) {}
