// The messages with which quests are taken, counted and handed in.
#pragma once

#include "foundation/net/Message.h"
#include "quests/log/QuestTypes.h"

/// Zero is success in every answer; the other codes belong to one answer each.
enum class QuestResult : uint32_t {
    Success = 0,
    NoSuchQuest = 1,
    TooFar = 3,
    LevelTooLow = 11,
    CannotAccept = 14,
    NoRoomForRewards = 34,
    NoTurnsLeftToday = 36,
    ConditionsUnmet = 62,
    InATeam = 101,
};

struct [[gnu::packed]] NET_SIC_npc_accept_quest : s_net_cmd {
    RoleId npcRoleId;
    QuestId questId;
};
static_assert(sizeof(NET_SIC_npc_accept_quest) == 14);

struct [[gnu::packed]] NET_SIC_complete_quest : s_net_cmd {
    RoleId npcRoleId;
    QuestId questId;
    Padding<8> unused;
};
static_assert(sizeof(NET_SIC_complete_quest) == 22);

/// Asks to be moved to where the quest goes on.
struct [[gnu::packed]] NET_SIC_Quest_transform : s_net_cmd {
    int32_t questId;
};
static_assert(sizeof(NET_SIC_Quest_transform) == 12);

struct [[gnu::packed]] NET_SIC_quest_oneKey_complete : s_net_cmd {
    uint32_t questId;
    ItemSerial token;
    Padding<4> unused;
};
static_assert(offsetof(NET_SIC_quest_oneKey_complete, token) == 12 && sizeof(NET_SIC_quest_oneKey_complete) == 24);

struct [[gnu::packed]] NET_SIS_accept_quest : s_net_cmd {
    QuestId questId;
    QuestResult result;
};
static_assert(sizeof(NET_SIS_accept_quest) == 14);

struct [[gnu::packed]] NET_SIS_complete_quest : s_net_cmd {
    QuestId questId;
    QuestResult result;
};
static_assert(sizeof(NET_SIS_complete_quest) == 14);

/// Makes a quest, or with kNoQuest every daily quest, new again.
struct [[gnu::packed]] NET_SIS_delete_quest : s_net_cmd {
    QuestId questId;
    QuestResult result;
};
static_assert(sizeof(NET_SIS_delete_quest) == 14);

struct [[gnu::packed]] NET_SIS_add_quest : s_net_cmd {};

struct [[gnu::packed]] CompleteQuestEntry {
    QuestId questId;
    Padding<8> unused;
};
static_assert(sizeof(CompleteQuestEntry) == 10);

struct [[gnu::packed]] NET_SIS_get_role_init_state_complete_quest : s_net_cmd {
    uint32_t count; // so many CompleteQuestEntry follow
};
static_assert(sizeof(NET_SIS_get_role_init_state_complete_quest) == 12);

struct [[gnu::packed]] IncompleteQuestEntry {
    QuestId questId;
    Padding<8> unused1;
    int16_t creatureCount;
    Padding<10> unused2;
    int16_t itemCount;
    Padding<14> unused3;
};
static_assert(offsetof(IncompleteQuestEntry, creatureCount) == 10 && offsetof(IncompleteQuestEntry, itemCount) == 22 &&
              sizeof(IncompleteQuestEntry) == 38);

struct [[gnu::packed]] NET_SIS_get_role_init_state_incomplete_quest : s_net_cmd {
    uint32_t count; // so many IncompleteQuestEntry follow
};
static_assert(sizeof(NET_SIS_get_role_init_state_incomplete_quest) == 12);

struct [[gnu::packed]] NET_SIS_quest_update_kill_creature : s_net_cmd {
    QuestId questId;
    Padding<4> unused;
    uint16_t count;
};
static_assert(sizeof(NET_SIS_quest_update_kill_creature) == 16);

struct [[gnu::packed]] NET_SIS_quest_update_item : s_net_cmd {
    QuestId questId;
    Padding<4> unused;
    uint16_t count;
};
static_assert(sizeof(NET_SIS_quest_update_item) == 16);

/// One more object has been gathered or examined.
struct [[gnu::packed]] NET_SIS_quest_update_inveset : s_net_cmd {
    QuestId questId;
};
static_assert(sizeof(NET_SIS_quest_update_inveset) == 10);
