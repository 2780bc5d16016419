/*
 * Holds the program's one shared set of hooks, built on first use.
 */
#include "quests/log/QuestLogHooks.h"

QuestLogHooks& questLogHooks() {
    static QuestLogHooks hooks;
    return hooks;
}
