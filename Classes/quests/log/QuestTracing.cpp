// Which quests the tracker shows, and how far each has come.
#include "quests/guide/NewPlayerGuider.h"
#include "quests/log/QuestMgr.h"
#include "quests/log/TaskTraceUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <ranges>

namespace {

// Rings lie one after another in the order of quest ids; these are the numbers of quests in one
// ring.
constexpr size_t kLongRing = 20;
constexpr size_t kShortRing = 8;

/// How many quests of a type the tracker shows at once.
size_t traceLimit(eQuestType type) {
    if (type == eQuestType::Side)
        return 2;
    return type >= eQuestType::Main && type <= eQuestType::Daily ? 1 : 0;
}

bool isUntaken(QuestState state) {
    return state == QuestState::Acceptable || state == QuestState::NotListed;
}

/// The quest of a ring that follows so many finished ones.
const s_quest_detail* nextOfRing(const std::vector<const s_quest_detail*>& ring, size_t finished, int vip) {
    // The count serves as the index: after 3 finished quests comes ring[3], the fourth. A finished
    // ring or too low a VIP level gives null.
    return finished < ring.size() && ring[finished]->vipLevel <= vip ? ring[finished] : nullptr;
}

} // namespace

void QuestMgr::fillQuestTrace() {
    using enum eQuestType;
    for (const eQuestType type : {Main, Side, DailyRing, ShortDailyRing, Daily})
        fillQuestTrace(type);
    RoleManager::getInstance()->updateNpcShowState();
}

void QuestMgr::onRoleLevelChanged() {
    const Quests main = getCurrentQuest(eQuestType::Main);
    // A main quest may have been listed below its level. It still holds its place, so
    // fillQuestTrace passes it by and its line has to be refreshed here.
    if (!main.empty() && getQuestState(main.front()->qid) == QuestState::Acceptable && tracker())
        tracker()->updateTaskInfo(false, main.front()->qid, TaskTraceUi::kNoCount);
    fillQuestTrace();
}

QuestMgr::Quests QuestMgr::getCurrentQuest(eQuestType type) const {
    Quests quests;
    for (const size_t position : traced_ | std::views::values) {
        if (rows_[position].type == type)
            quests.push_back(&rows_[position]);
    }
    return quests;
}

void QuestMgr::fillQuestTrace(eQuestType type) {
    const int level = playerLevel();
    const int vip = localPlayer() ? localPlayer()->getVIPLevel() : 0;
    QuestId previous = kNoQuest;
    while (getCurrentQuestNum(type) < traceLimit(type)) {
        const s_quest_detail* candidate = nullptr;
        if (type == eQuestType::DailyRing)
            candidate = getValidDay1Quest(level, vip);
        else if (type == eQuestType::ShortDailyRing)
            candidate = getValidDay2Quest(level, vip);
        else
            candidate = getInValidStateQuest(getQuestIndex(type), level, vip, previous);
        // A refused quest is passed over next time, as the search goes on after previous. The
        // rings take no notice of previous and would name the same quest again without end, so for
        // them a refusal ends the loop.
        if (!candidate || (!insertQuestToTrace(*candidate) && candidate->isRing()))
            return;
        previous = candidate->qid;
    }
}

const s_quest_detail* QuestMgr::getInValidStateQuest(const QuestIndex& index, int level, int vip, QuestId after) const {
    for (const auto& [qid, position] : std::ranges::subrange(index.upper_bound(after), index.end())) {
        const s_quest_detail& quest = rows_[position];
        // The story's next step is announced before the player has the level for it.
        const bool hasLevel = quest.level <= level || quest.type == eQuestType::Main;
        if (getQuestState(qid) == QuestState::NotListed && quest.vipLevel <= vip && hasLevel)
            return &quest;
    }
    return nullptr;
}

/// The last ring within the player's level, counting what was finished in the earlier ones as well.
const s_quest_detail* QuestMgr::getValidDay1Quest(int level, int vip) {
    Quests ring;
    size_t finished = 0;
    for (const auto& [qid, position] : getQuestIndex(eQuestType::DailyRing)) {
        // Stopping at the first quest above the level relies on levels not falling as the ids
        // rise.
        if (rows_[position].level > level)
            break;
        // A full ring is dropped only when a further quest is within the level, while finished
        // goes on counting. With 40 quests in reach and 3 finished, the ring holds the 21st to the
        // 40th, and the 24th comes next.
        if (ring.size() == kLongRing)
            ring.clear();
        ring.push_back(&rows_[position]);
        finished += getQuestState(qid) == QuestState::Finished;
    }
    const s_quest_detail* next = nextOfRing(ring, finished, vip);
    // Whatever state the quest had, insertQuestToTrace will now show it as an offer.
    if (next)
        questStates_[next->qid] = QuestState::Acceptable;
    return next;
}

/// The ring that the player has begun, or else the last one within the player's level.
const s_quest_detail* QuestMgr::getValidDay2Quest(int level, int vip) {
    Quests ring;
    size_t finished = 0;
    for (const auto& [qid, position] : getQuestIndex(eQuestType::ShortDailyRing)) {
        // A full ring with anything finished in it is kept, so finished counts the ring in hand
        // alone. With 2 of the first 8 done, the ninth quest ends the loop and the third comes
        // next; with none done, the ninth starts a new ring.
        if (rows_[position].level > level || (ring.size() == kShortRing && finished > 0))
            break;
        if (ring.size() == kShortRing)
            ring.clear();
        ring.push_back(&rows_[position]);
        finished += getQuestState(qid) == QuestState::Finished;
    }
    return nextOfRing(ring, finished, vip);
}

/// A prerequisite that nobody knows counts as finished.
bool QuestMgr::canQuestInsert(const s_quest_detail& quest) {
    return std::ranges::all_of(quest.condition, [this](QuestId qid) {
        // Loading gives every row a state, so a prerequisite without one has no row; storing
        // Finished keeps it from blocking the quest.
        return questStates_.try_emplace(qid, QuestState::Finished).first->second == QuestState::Finished;
    });
}

bool QuestMgr::canQuestReplace(QuestId traced, QuestId incoming) const {
    if (traced == incoming || !questStates_.contains(traced))
        return true;
    return isUntaken(getQuestState(traced)) && !isUntaken(getQuestState(incoming));
}

/// A quest that has been taken pushes out one that is only offered.
bool QuestMgr::makeRoomFor(const s_quest_detail& quest) {
    while (!traced_.contains(quest.qid) && getCurrentQuestNum(quest.type) >= traceLimit(quest.type)) {
        const Quests current = getCurrentQuest(quest.type);
        // The search runs from the highest id: with side quests 5 and 9 on offer, accepting 7
        // pushes out 9. Its removal makes 9 NotListed, so a later fill can offer it again.
        const auto displaced = std::find_if(current.rbegin(), current.rend(), [&](const s_quest_detail* traced) {
            return canQuestReplace(traced->qid, quest.qid);
        });
        if (displaced == current.rend())
            return false;
        removeQuestFromTrace((*displaced)->qid);
    }
    return true;
}

bool QuestMgr::insertQuestToTrace(const s_quest_detail& quest) {
    // Prerequisites are checked first, because makeRoomFor may already remove another quest.
    if (!canQuestInsert(quest) || !makeRoomFor(quest))
        return false;
    traced_[quest.qid] = quest.rowIndex;
    const auto showLine = [&quest](const std::optional<std::string>& objective, int count) {
        if (TaskTraceUi* panel = tracker())
            panel->appendTask(quest.qid, quest.title, objective, count);
    };
    if (isUntaken(getQuestState(quest.qid))) {
        questStates_[quest.qid] = QuestState::Acceptable;
        showLine(std::nullopt, TaskTraceUi::kNoCount);
    } else if (quest.isAuto) {
        showLine(quest.target, TaskTraceUi::kNoCount);
    } else {
        showLine(quest.countedObjective(), 0);
        // For a quest without a counter this call just creates one and returns, leaving the line
        // drawn above as it is.
        updateKillCount(quest.qid, 0, quest.requiredCount());
    }
    return true;
}

void QuestMgr::removeQuestFromTrace(QuestId qid) {
    traced_.erase(qid);
    killCounters_.erase(qid);
    // A dropped offer has to be NotListed for getInValidStateQuest to find it again; a quest that
    // has been taken keeps its state.
    if (getQuestState(qid) == QuestState::Acceptable)
        questStates_[qid] = QuestState::NotListed;
    if (TaskTraceUi* panel = tracker())
        panel->erase(qid);
}

void QuestMgr::updateKillCount(QuestId qid, int count, int required) {
    // The requirement is fixed when the counter is made, so later calls leave it out. With 5
    // required, a count of 4 just updates the line, and 5 makes the quest Completable.
    const auto [entry, isNew] = killCounters_.try_emplace(qid, s_kill_counter{count, required});
    if (isNew)
        return;
    s_kill_counter& counter = entry->second;
    counter.current = count;
    const bool reached = count == counter.required;
    if (reached)
        questStates_[qid] = QuestState::Completable;
    if (TaskTraceUi* panel = tracker())
        panel->modifyTaskInfo(qid, count, reached);
    if (!reached)
        return;
    if (qid == lastAutoQuest_)
        returnFromObjective(qid);
    // The quest now matches the NPC in its complete_id, whose mark has to change.
    RoleManager::getInstance()->updateNpcShowState();
    NewPlayerGuider::getInstance()->onQuestKillCountFinished(qid);
}
