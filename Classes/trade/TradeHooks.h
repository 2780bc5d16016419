// Fills the hooks of the lower layers that trading between players and stalls answer.
#pragma once

#include "foundation/Hook.h"

void fillTradeHooks(HookConnections& connections);
