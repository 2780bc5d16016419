// Fills the hooks of the world's roles that combat answers: the next skill, skill effects and automatic play.
#pragma once

#include "foundation/Hook.h"

void fillCombatHooks(HookConnections& connections);
