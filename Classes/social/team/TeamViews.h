// Keeps the two places that show the team up to date: the quest tracker's team tab and the ladder window.
#pragma once

#include "foundation/GameTypes.h"

struct tagTeammateData;

/// Each does nothing for a view that is not there.
namespace team_views {

/// The tracker takes only a member whose name is known.
void add(const tagTeammateData& member);
void remove(RoleId roleId);
void clear();

// The ladder window shows neither a member's bars nor the team's order.
void refill(const tagTeammateData& member);
void reorder();

} // namespace team_views
