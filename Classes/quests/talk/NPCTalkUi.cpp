#include "quests/talk/NPCTalkUi.h"

// TODO(quests): the window.
Ref<Node> NPCTalkUi::openUi() {
    return nullptr;
}
void NPCTalkUi::onJinbiChanged() {}
