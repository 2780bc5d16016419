// The words in which quests are described, and a row of the table "QuestInfo".
#pragma once

#include "foundation/GameTypes.h"
#include "world/roles/QuestState.h"

#include <set>
#include <string>
#include <vector>

using QuestId = uint16_t;
inline constexpr QuestId kNoQuest = 0;

using eQuestState = QuestState;

/// A quest of any other type never enters the tracker.
enum class eQuestType : int32_t {
    None = 0,
    Main = 1,
    Side = 2,
    DailyRing = 3,      ///< Offered one after another, in rings of twenty.
    ShortDailyRing = 4, ///< In rings of eight.
    Daily = 5,
};

struct QuestReward {
    static constexpr ItemTypeId kExperience = 1;
    static constexpr ItemTypeId kGold = 2;
    static constexpr ItemTypeId kLastNonItem = 10;

    bool isItem() const { return id > kLastNonItem; }

    ItemTypeId id = 0;
    int count = 0;
};

struct s_quest_detail {
    QuestId qid = kNoQuest;
    std::string title;
    std::string description;
    /// The tracker's objective. That of a counted quest ends in a separator and three digits: the count to reach.
    std::string target;
    /// Creature types: who gives the quest, who takes it back, and what it is about.
    uint32_t accept_id = 0;
    uint32_t complete_id = 0;
    uint32_t attack_id = 0;
    /// It counts nothing, and can be handed in as soon as it is accepted.
    bool isAuto = false;
    /// The quests that must be finished first.
    std::set<QuestId> condition;
    std::string complete_talk;
    eQuestType type = eQuestType::None;
    int level = 0;
    int vipLevel = 0;
    std::vector<QuestReward> rewards;
    size_t rowIndex = 0;

    /// The target of a counted quest without its count, and that count.
    std::string countedObjective() const;
    int requiredCount() const;
    bool isRing() const { return type == eQuestType::DailyRing || type == eQuestType::ShortDailyRing; }
};

/// Every row, in the table's order, with the rewards of a RoleType.
std::vector<s_quest_detail> readQuestTable(int roleType);

/// A reward's id, in which an "x" stands for the role's class and an "s" for its sex.
ItemTypeId transRewardId(std::string text, int roleType);
