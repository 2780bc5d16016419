// The quests' states, what NPCs do with them, and the server's answers.
#include "quests/log/QuestMgr.h"

#include "quests/guide/NewPlayerGuider.h"
#include "quests/log/QuestLogHooks.h"
#include "quests/log/QuestLogTexts.h"
#include "ui/tips/Tips.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/NpcTalkNodeData.h"
#include "world/roles/RoleRegistry.h"

#include <ranges>

using namespace quest_log_texts;

namespace {

constexpr int kTextCannotAccept = 2026;
constexpr int kTextConditionsUnmet = 2042;
constexpr int kTextNoRoomForRewards = 2043;
constexpr int kTextCannotComplete = 2044;

constexpr eQuestType kDailyTypes[] = {eQuestType::DailyRing, eQuestType::ShortDailyRing, eQuestType::Daily};

void showAcceptRefusal(QuestResult result) {
    switch (result) {
    case QuestResult::NoSuchQuest:
        return showTip(kNoSuchQuest);
    case QuestResult::TooFar:
        return showTip(kTooFarToTake);
    case QuestResult::LevelTooLow:
        return showTip(kLevelTooLow);
    case QuestResult::CannotAccept:
        return showTipText(kTextCannotAccept);
    case QuestResult::NoTurnsLeftToday:
        return showTip(kTakenEnoughToday);
    case QuestResult::ConditionsUnmet:
        return showTipText(kTextConditionsUnmet);
    case QuestResult::InATeam:
        return showTip(kNotInTeam);
    default:
        return;
    }
}

void showHandInRefusal(QuestResult result) {
    if (result == QuestResult::TooFar)
        showTip(kTooFarToComplete);
    else
        showTipText(result == QuestResult::NoRoomForRewards ? kTextNoRoomForRewards : kTextCannotComplete);
}

/// Quests unlock some of the mini map's buttons.
void updateUnlockedButtons() {
    hudHooks().miniMap.updateBtnShowState();
}

/// A list that claims more entries than its message holds is read as far as it goes.
template <class Entry>
std::vector<Entry> readEntries(MessageReader& tail, uint32_t count) {
    // With a count of 10 and 95 bytes left, entries of 10 bytes give min(10, 9), so 9 are read.
    return tail.readList<Entry>(std::min<size_t>(count, tail.remaining() / sizeof(Entry)));
}

} // namespace

void QuestMgr::init(int roleType) {
    // Filled handlers are the sign that the quests are loaded, so another role's init() has no
    // effect until destroy() has emptied them.
    if (!handlers_.empty())
        return;
    handlers_.add(this, &QuestMgr::onAccepted, &QuestMgr::onCompleted, &QuestMgr::onCompleteList,
                  &QuestMgr::onIncompleteList, &QuestMgr::onAdded, &QuestMgr::onKillCount, &QuestMgr::onInvestigated,
                  &QuestMgr::onItemCount, &QuestMgr::onDeleted);
    cacheAllQuestData(roleType);
    oneKeyPending_ = false;
}

void QuestMgr::destroy() {
    // traced_ holds positions in rows_, so it has to be emptied along with the table; a position
    // left over would lead to no quest or to another one.
    reSetData();
    handlers_.clear();
    clearAllQuestData();
    // The next role must not finish this one's walk.
    stopAutoQuest();
    oneKeyPending_ = false;
}

void QuestMgr::cacheAllQuestData(int roleType) {
    clearAllQuestData();
    // Other methods pass quests about as pointers into rows_, which hold until the table is next
    // loaded or cleared. Each rowIndex has to be the quest's position in it.
    rows_ = readQuestTable(roleType);
    for (const s_quest_detail& quest : rows_) {
        rowsById_[quest.qid] = quest.rowIndex;
        typeIndex_[quest.type][quest.qid] = quest.rowIndex;
        // Giving every row a state lets canQuestInsert tell an unfinished prerequisite from one
        // without a row.
        questStates_[quest.qid] = QuestState::NotListed;
    }
}

void QuestMgr::clearAllQuestData() {
    rows_.clear();
    rowsById_.clear();
    typeIndex_.clear();
}

void QuestMgr::reSetData() {
    npcRoleId_ = kNoId;
    questStates_.clear();
    traced_.clear();
    killCounters_.clear();
}

int QuestMgr::playerLevel() {
    return localPlayer() ? localPlayer()->getLevel() : 0;
}

TaskTraceUi* QuestMgr::tracker() {
    return questLogHooks().tracker();
}

const s_quest_detail* QuestMgr::findQuest(QuestId qid) const {
    const auto found = rowsById_.find(qid);
    return found == rowsById_.end() ? nullptr : &rows_[found->second];
}

s_quest_detail QuestMgr::getQuestDetailData(QuestId qid) const {
    const s_quest_detail* quest = findQuest(qid);
    return quest ? *quest : s_quest_detail();
}

QuestState QuestMgr::getQuestState(QuestId qid) const {
    const auto found = questStates_.find(qid);
    return found == questStates_.end() ? QuestState::NotListed : found->second;
}

QuestMgr::Quests QuestMgr::getCurrentQuestByNpc(uint32_t npcTypeId) const {
    Quests quests;
    for (const auto& [qid, position] : traced_) {
        const s_quest_detail& quest = rows_[position];
        const QuestState state = getQuestState(qid);
        // An offer belongs to the NPC in accept_id, a completable quest to the one in complete_id;
        // a quest in progress matches neither and stays off the menu.
        const bool isHere = (state == QuestState::Acceptable && quest.accept_id == npcTypeId) ||
                            (state == QuestState::Completable && quest.complete_id == npcTypeId);
        // A main quest is traced before the player has its level, so the level has to be checked
        // again before an NPC offers it.
        if (isHere && quest.level <= playerLevel())
            quests.push_back(&quest);
    }
    return quests;
}

QuestState QuestMgr::getNpcShowState(uint32_t npcTypeId) const {
    QuestState mark = QuestState::NotListed;
    for (const s_quest_detail* quest : getCurrentQuestByNpc(npcTypeId)) {
        if (mark != QuestState::Completable)
            mark = getQuestState(quest->qid);
    }
    return mark;
}

bool QuestMgr::canSerach(uint32_t creatureTypeId) const {
    // The walk starts at the highest quest id, and the first quest with this creature type settles
    // the answer. A counter at 2 of 5 gives true, at 5 of 5 false; an offer has no counter and
    // gives false.
    for (const auto& [qid, position] : traced_ | std::views::reverse) {
        if (rows_[position].attack_id != creatureTypeId)
            continue;
        const auto counter = killCounters_.find(qid);
        return counter != killCounters_.end() && counter->second.current < counter->second.required;
    }
    return false;
}

void QuestMgr::doNPCScript(uint32_t npcTypeId, RoleId npcRoleId, NpcTalkNodeData& menu, bool clearTravel) {
    if (clearTravel)
        autoQuest_ = kNoQuest;
    // acceptQuest, finishQuest and onSelect draw on what is stored here, so this has to run for
    // the NPC before them.
    npcRoleId_ = npcRoleId;
    npcTypeId_ = npcTypeId;
    for (const s_quest_detail* quest : getCurrentQuestByNpc(npcTypeId))
        menu.options.push_back({NpcTalkNodeData::Kind::Quest, quest->qid, quest->title});
}

void QuestMgr::onSelect(QuestId qid) {
    questLogHooks().talk.setData(NpcTaskNodeData{npcTypeId_, npcRoleId_, qid});
}

void QuestMgr::acceptQuest(QuestId qid) {
    sendMessage(NET_SIC_npc_accept_quest{.npcRoleId = npcRoleId_, .questId = qid});
}

void QuestMgr::finishQuest(QuestId qid) {
    sendMessage(NET_SIC_complete_quest{.npcRoleId = npcRoleId_, .questId = qid});
}

void QuestMgr::gotoQuestDestAdr(int qid) {
    sendMessage(NET_SIC_Quest_transform{.questId = qid});
}

void QuestMgr::markAccepted(const s_quest_detail& quest) {
    // A quest with isAuto set gets no counter that could make it Completable later, so it becomes
    // so on acceptance.
    questStates_[quest.qid] = quest.isAuto ? QuestState::Completable : QuestState::InProgress;
}

void QuestMgr::markFinished(QuestId qid) {
    questStates_[qid] = QuestState::Finished;
    removeQuestFromTrace(qid);
}

unsigned QuestMgr::onAccepted(const NET_SIS_accept_quest& msg) {
    // The flag is cleared before the result is looked at, so that a refused acceptance does not
    // make the next accepted ring quest complete at once.
    const bool completesAtOnce = std::exchange(oneKeyPending_, false);
    if (msg.result != QuestResult::Success) {
        showAcceptRefusal(msg.result);
        return 0;
    }
    if (const s_quest_detail* quest = findQuest(msg.questId)) {
        // The state has to change before insertQuestToTrace, which would otherwise take the quest
        // for an offer, make no counter for it and not let it push out another offer.
        markAccepted(*quest);
        // The travel, and with it the quest to complete, may have ended while the acceptance was on its way.
        if (quest->isRing() && completesAtOnce) {
            oneKeyQuest_ = quest->qid;
            sendMeRiRenWu();
        }
        // False means that a prerequisite is unfinished or that no place could be freed. The quest
        // then stays accepted, but without a line, the effect or the guide's step.
        if (insertQuestToTrace(*quest)) {
            World::getInstance()->runAcceptTaskEffect();
            NewPlayerGuider::getInstance()->onAcceptQuest(msg.questId);
        }
    } else {
        questStates_[msg.questId] = QuestState::InProgress;
    }
    updateUnlockedButtons();
    RoleManager::getInstance()->updateNpcShowState();
    return 0;
}

unsigned QuestMgr::onCompleted(const NET_SIS_complete_quest& msg) {
    if (msg.result != QuestResult::Success) {
        showHandInRefusal(msg.result);
        return 0;
    }
    // Finishing the quest frees its place, which fillQuestTrace can then give to a quest that was
    // waiting for this one. That call also refreshes the NPCs' marks.
    markFinished(msg.questId);
    fillQuestTrace();
    World::getInstance()->runFinishedTaskEffect();
    NewPlayerGuider::getInstance()->onFinishQuest(msg.questId);
    updateUnlockedButtons();
    return 0;
}

unsigned QuestMgr::onCompleteList(const NET_SIS_get_role_init_state_complete_quest& msg, MessageReader& tail) {
    // All entries are marked before the tracker is filled; filling in between could offer a quest
    // that a later entry reports as finished.
    for (const CompleteQuestEntry& entry : readEntries<CompleteQuestEntry>(tail, msg.count))
        markFinished(entry.questId);
    fillQuestTrace();
    updateUnlockedButtons();
    World::getInstance()->showWelcomeUi();
    return 0;
}

unsigned QuestMgr::onIncompleteList(const NET_SIS_get_role_init_state_incomplete_quest& msg, MessageReader& tail) {
    for (const IncompleteQuestEntry& entry : readEntries<IncompleteQuestEntry>(tail, msg.count)) {
        const s_quest_detail* quest = findQuest(entry.questId);
        if (!quest) {
            questStates_[entry.questId] = QuestState::InProgress;
            continue;
        }
        markAccepted(*quest);
        // Inserting comes before counting: it makes the counter with the required number and a
        // count of 0, into which the call below puts the server's count.
        insertQuestToTrace(*quest);
        // A creature count of 0 gives way to the item count: 0 and 3 give 3, 4 and 0 give 4.
        if (!quest->isAuto)
            updateKillCount(quest->qid, entry.creatureCount != 0 ? entry.creatureCount : entry.itemCount);
    }
    fillQuestTrace();
    updateUnlockedButtons();
    return 0;
}

unsigned QuestMgr::onKillCount(const NET_SIS_quest_update_kill_creature& msg) {
    updateKillCount(msg.questId, msg.count);
    return 0;
}

unsigned QuestMgr::onInvestigated(const NET_SIS_quest_update_inveset& msg) {
    // This message carries no total, unlike those for kills and items, so the stored count is
    // raised by one: 2 becomes 3.
    updateKillCount(msg.questId, killCounters_[msg.questId].current + 1);
    return 0;
}

unsigned QuestMgr::onItemCount(const NET_SIS_quest_update_item& msg) {
    updateKillCount(msg.questId, msg.count);
    return 0;
}

unsigned QuestMgr::onDeleted(const NET_SIS_delete_quest& msg) {
    if (msg.result != QuestResult::Success)
        return 0;
    const auto reset = [this](QuestId qid) {
        removeQuestFromTrace(qid);
        questStates_[qid] = QuestState::NotListed;
    };
    if (msg.questId != kNoQuest) {
        reset(msg.questId);
    } else {
        for (const eQuestType type : kDailyTypes)
            std::ranges::for_each(getQuestIndex(type) | std::views::keys, reset);
    }
    // Refilling waits until the resets are done, since the rings find their next quest by counting
    // finished ones, and a ring reset halfway would give the wrong place.
    for (const eQuestType type : kDailyTypes)
        fillQuestTrace(type);
    return 0;
}
