// The local player's quests and their states.
#pragma once

#include <cstdint>

enum class QuestState { InProgress = 1, Acceptable = 2, Completable = 3, NotListed = 4 };

class QuestMgr {
public:
    static QuestMgr* getInstance();

    void init(int roleType);
    void destroy();
    void onRoleLevelChanged();
    QuestState getQuestState(int questId) const;
    QuestState getNpcShowState(uint32_t npcTypeId) const;
    bool canSerach(uint32_t creatureTypeId) const;
    void onPathFinished();
    void onIsGotoMapQuest();
    void stopAutoQuest();
};
