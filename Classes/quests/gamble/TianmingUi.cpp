#include "quests/gamble/TianmingUi.h"

// TODO(gamble): the window.
Ref<Node> TianmingUi::openUi() {
    return nullptr;
}
void TianmingUi::onGambleTimesChanged() {}
void TianmingUi::onYuanbaoChanged() {}
