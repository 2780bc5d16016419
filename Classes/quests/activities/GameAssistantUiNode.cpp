#include "quests/activities/GameAssistantUiNode.h"

// TODO(quests): all of it.
void GameAssistantUiNode::set_ModeStatus(int) {}
int GameAssistantUiNode::status() const {
    return -1;
}
