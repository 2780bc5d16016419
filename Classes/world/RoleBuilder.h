// Puts roles on the map: a placeholder for one that has only been seen moving, and the real one when its state comes.
#pragma once

#include "foundation/EngineNames.h"
#include "world/roles/RemoteStateMessages.h"

#include <span>

class Role;

/// Registers a placeholder that is ready for telegrams.
Role& addPlaceholder(RoleId id, Vec2 position);

// Each replaces the role's placeholder, and does nothing if there is none.
void buildPlayer(const NET_SIS_get_remote_role_state& state, std::span<const uint32_t> buffIds);
void buildCreature(const NET_SIS_get_remote_creature_state& state, std::span<const uint32_t> buffIds);
