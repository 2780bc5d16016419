// What the activities ask of the features beside them that read the activities' own flags: the item mall, which the
// application opens for the assistant's links and fills the hook with at start-up.
#pragma once

#include "foundation/Hook.h"

struct ActivityHooks {
    /// Opens the item mall on one of its tabs.
    Hook<void(int tab)> openMall;
};

ActivityHooks& activityHooks();
