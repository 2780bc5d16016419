// Fills the hooks of the world's roles that the items answer: money, and the windows of the character and its gains.
#pragma once

#include "foundation/Hook.h"

void fillItemsHooks(HookConnections& connections);
