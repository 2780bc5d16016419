// Where a quest stands for the local player. The quests keep it; an NPC shows it above its head.
#pragma once

enum class QuestState {
    Finished = 0,
    InProgress = 1,
    Acceptable = 2,
    Completable = 3,
    NotListed = 4, ///< Neither offered nor taken.
};
