// What the quest log asks of the application: the trace of quests and team mates, which the application builds with
// the rest of the heads-up display and fills the hook with at start-up.
#pragma once

#include "foundation/Hook.h"

class TaskTraceUi;

struct QuestLogHooks {
    /// Null outside the world.
    Hook<TaskTraceUi*()> tracker;
};

QuestLogHooks& questLogHooks();
