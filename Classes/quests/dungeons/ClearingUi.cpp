#include "quests/dungeons/ClearingUi.h"

#include "quests/dungeons/InstanceMgr.h"

// TODO(dungeons): the screen.
Ref<Node> ClearingUi::openUi() {
    return nullptr;
}
void ClearingUi::setData(const ClearingData&) {}
