// The client's copy of the player's quests. It chooses what the tracker shows and what NPCs offer, counts progress,
// and walks the player to where a quest goes on. The server decides every rule.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/MapId.h"
#include "foundation/net/MessageHandlers.h"
#include "quests/log/QuestMessages.h"

#include <map>

class Role;
class TaskTraceUi;
struct NpcTalkNodeData;

class QuestMgr {
public:
    /// The item that completes a daily quest at once.
    static constexpr ItemTypeId kOneKeyToken = 1500146;

    static QuestMgr* getInstance() { return &singleton<QuestMgr>(); }

    // States, NPCs and the server's answers: QuestMgr.cpp.

    /// Loads the quests with the rewards of a RoleType. Does nothing a second time, until destroy().
    void init(int roleType);
    void destroy();

    QuestState getQuestState(QuestId qid) const;
    eQuestType getQuestType(QuestId qid) const { return getQuestDetailData(qid).type; }
    /// The empty record for a quest without a row.
    s_quest_detail getQuestDetailData(QuestId qid) const;

    /// An NPC's mark: Completable, which outranks Acceptable, or NotListed.
    QuestState getNpcShowState(uint32_t npcTypeId) const;
    /// Whether a traced quest still needs a creature of this type gathered.
    bool canSerach(uint32_t creatureTypeId) const;

    /// Adds the quests that the NPC offers or takes back to its menu, and remembers the NPC for what follows.
    void doNPCScript(uint32_t npcTypeId, RoleId npcRoleId, NpcTalkNodeData& menu, bool clearTravel);
    /// Shows a quest's page in the open talk window.
    void onSelect(QuestId qid);
    void acceptQuest(QuestId qid);
    void finishQuest(QuestId qid);
    void gotoQuestDestAdr(int qid);

    // What the tracker shows: QuestTracing.cpp.

    void fillQuestTrace();
    void onRoleLevelChanged();

    // Automatic travel: QuestTravel.cpp.

    void onQuestTraceSelect(QuestId qid);
    void onPathFinished();
    /// Resumes the travel once the player is on its target's map.
    void onIsGotoMapQuest();
    void stopAutoQuest();

    /// The two answers to the offer of completing a daily quest with a token: do so, or walk.
    void MeRiRenWu();
    void MeRiRenWuNo();

private:
    /// From quest ids to positions in rows_.
    using QuestIndex = std::map<QuestId, size_t>;
    using Quests = std::vector<const s_quest_detail*>;

    struct s_kill_counter {
        int current = 0;
        int required = 0;
    };

    static constexpr MapNumber kNoTargetMap{-1};

    /// 0 outside the world.
    static int playerLevel();
    /// Null outside the world.
    static TaskTraceUi* tracker();

    void cacheAllQuestData(int roleType);
    void clearAllQuestData();
    void reSetData();
    const s_quest_detail* findQuest(QuestId qid) const;
    /// The traced quests that the NPC offers or takes back at the player's level.
    Quests getCurrentQuestByNpc(uint32_t npcTypeId) const;
    void markAccepted(const s_quest_detail& quest);
    void markFinished(QuestId qid);

    unsigned onAccepted(const NET_SIS_accept_quest& msg);
    unsigned onCompleted(const NET_SIS_complete_quest& msg);
    unsigned onCompleteList(const NET_SIS_get_role_init_state_complete_quest& msg, MessageReader& tail);
    unsigned onIncompleteList(const NET_SIS_get_role_init_state_incomplete_quest& msg, MessageReader& tail);
    unsigned onAdded(const NET_SIS_add_quest&) { return 0; }
    unsigned onKillCount(const NET_SIS_quest_update_kill_creature& msg);
    unsigned onInvestigated(const NET_SIS_quest_update_inveset& msg);
    unsigned onItemCount(const NET_SIS_quest_update_item& msg);
    unsigned onDeleted(const NET_SIS_delete_quest& msg);

    const QuestIndex& getQuestIndex(eQuestType type) { return typeIndex_[type]; }
    Quests getCurrentQuest(eQuestType type) const;
    size_t getCurrentQuestNum(eQuestType type) const { return getCurrentQuest(type).size(); }
    void fillQuestTrace(eQuestType type);
    const s_quest_detail* getInValidStateQuest(const QuestIndex& index, int level, int vip, QuestId after) const;
    const s_quest_detail* getValidDay1Quest(int level, int vip);
    const s_quest_detail* getValidDay2Quest(int level, int vip);
    bool insertQuestToTrace(const s_quest_detail& quest);
    void removeQuestFromTrace(QuestId qid);
    bool canQuestInsert(const s_quest_detail& quest);
    bool canQuestReplace(QuestId traced, QuestId incoming) const;
    bool makeRoomFor(const s_quest_detail& quest);
    void updateKillCount(QuestId qid, int count, int required = -1);
    void returnFromObjective(QuestId qid);

    void walkToTarget();
    void travelByPosthouse(int destination);
    bool isAtTarget() const;
    void arriveAtMonsters();
    void arriveAtRole(const Role& role, int use);
    bool offerOneKey(const s_quest_detail& quest);
    void sendMeRiRenWu();

    std::vector<s_quest_detail> rows_;
    QuestIndex rowsById_;
    std::map<eQuestType, QuestIndex> typeIndex_;
    std::map<QuestId, QuestState> questStates_;
    QuestIndex traced_;
    std::map<QuestId, s_kill_counter> killCounters_;

    /// The quest whose travel is under way, and the one whose travel ended last.
    QuestId autoQuest_ = kNoQuest;
    QuestId lastAutoQuest_ = kNoQuest;
    Vec2 autoTargetPos_{0, 0};
    MapNumber autoTargetMap_ = kNoTargetMap;
    uint32_t autoTargetType_ = kNoId;
    QuestId oneKeyQuest_ = kNoQuest;
    /// The quest is being accepted only to be completed with the token.
    bool oneKeyPending_ = false;

    RoleId npcRoleId_ = kNoId;
    uint32_t npcTypeId_ = 0;
    MessageHandlers handlers_;
};
