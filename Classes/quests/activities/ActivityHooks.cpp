/*
 * Keeps the one shared set of hooks, created at first use.
 */
#include "quests/activities/ActivityHooks.h"

ActivityHooks& activityHooks() {
    static ActivityHooks hooks;
    return hooks;
}
