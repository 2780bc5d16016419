// The stand-in server's quests: it keeps each role's progress, counts what the player does and pays the rewards.
#pragma once

#include "foundation/net/InitialState.h"
#include "quests/dungeons/PosthouseMessages.h"
#include "quests/log/QuestMessages.h"
#include "server/Answers.h"

#include <map>

class SampleInventory;
class SampleWorld;

class QuestAnswers : public Answers {
public:
    struct Progress {
        std::set<QuestId> finished;
        /// The accepted quests, with their counts.
        std::map<QuestId, int> open;
    };

    explicit QuestAnswers(StandInServer& server);

    /// By role. The client learns of it when that role enters the world.
    std::map<RoleId, Progress> progress;

private:
    Progress& current();
    const s_quest_detail* find(uint32_t qid) const;
    bool isOnPlayersMap(RoleId npcId, uint32_t npcTypeId);
    bool isReady(const s_quest_detail& quest);
    QuestResult accept(const s_quest_detail* quest, RoleId npcId);
    QuestResult finish(const s_quest_detail& quest);
    void count(uint32_t creatureTypeId);

    void onStateRequest(const NET_SIC_get_role_init_state& request);
    void onAccept(const NET_SIC_npc_accept_quest& request);
    void onComplete(const NET_SIC_complete_quest& request);
    void onOneKey(const NET_SIC_quest_oneKey_complete& request);
    void onTransfer(const NET_SIC_Quest_transform& request);
    void onPosthouse(const NET_SIC_posthouse& request);

    SampleWorld& world_;
    SampleInventory& inventory_;
    std::vector<s_quest_detail> quests_;
};
