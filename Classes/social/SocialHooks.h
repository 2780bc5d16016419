// Fills the hooks of the lower layers that teams, guilds and friends answer.
#pragma once

#include "foundation/Hook.h"

void fillSocialHooks(HookConnections& connections);
