// Fills the hooks of the lower layers that quests, dungeons, mounts and activities answer.
#pragma once

#include "foundation/Hook.h"

void fillQuestsHooks(HookConnections& connections);
