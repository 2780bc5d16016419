#include "quests/rewards/WelfareUi.h"

// TODO(rewards): the window.
Ref<Node> WelfareUi::openUi() {
    return nullptr;
}
void WelfareUi::updateDate() {}
