// What the activities ask of the features beside them, which could not include theirs back. The application fills the
// hooks at start-up.
#pragma once

#include "foundation/Hook.h"

/// The hooks have the names and arguments of the calls that fill them.
struct ActivityHooks {
    /// Chooses a sheet of the open item mall, and fills it anew.
    Hook<void(int tab)> showui;
};

ActivityHooks& activityHooks();
