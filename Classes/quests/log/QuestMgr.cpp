#include "quests/log/QuestMgr.h"

#include "foundation/EngineNames.h"

QuestMgr* QuestMgr::getInstance() {
    return &singleton<QuestMgr>();
}

// TODO(quests): the quest table, the handlers and automatic travel.
void QuestMgr::init(int) {}
void QuestMgr::destroy() {}
void QuestMgr::onRoleLevelChanged() {}
QuestState QuestMgr::getQuestState(int) const {
    return QuestState::NotListed;
}
QuestState QuestMgr::getNpcShowState(uint32_t) const {
    return QuestState::NotListed;
}
bool QuestMgr::canSerach(uint32_t) const {
    return false;
}
void QuestMgr::onPathFinished() {}
void QuestMgr::onIsGotoMapQuest() {}
void QuestMgr::stopAutoQuest() {}
