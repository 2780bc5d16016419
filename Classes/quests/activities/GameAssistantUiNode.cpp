#include "quests/activities/GameAssistantUiNode.h"

// TODO(activities): the figure, its menu and its notices.
void GameAssistantUiNode::initAnimaFunc() {}
void GameAssistantUiNode::set_Status(int) {}
void GameAssistantUiNode::set_ModeStatus(int) {}
void GameAssistantUiNode::show_Privilege() {}
int GameAssistantUiNode::status() const {
    return kStatusNone;
}
