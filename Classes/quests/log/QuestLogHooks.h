// What the quest log asks of the features that show it or lie beside it: the trace of quests and team mates, which the
// application builds with the rest of the heads-up display, the NPC's talk window and the chat. Each fills its hooks
// at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"

#include <cstdint>

class TaskTraceUi;
struct NpcTaskNodeData;

/// The hooks have the names and arguments of the calls that fill them.
struct QuestLogHooks {
    /// Null outside the world.
    Hook<TaskTraceUi*()> tracker;

    /// The NPC's talk window (quests/talk), which shows a quest's page and builds an NPC's menu.
    struct Talk {
        Hook<void()> open;
        Hook<void(const NpcTaskNodeData& quest)> setData;
        Hook<void(uint32_t npcTypeId, RoleId npcRoleId)> doAppendItem;
    } talk;

    /// The chat window, put back to its usual look when the guide's lesson of automatic play begins.
    Hook<void()> resetShowState;
};

QuestLogHooks& questLogHooks();
