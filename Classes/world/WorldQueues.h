// The full states of roles around the player that wait to be built, a few each frame. Only the world controller's own
// files include this.
#pragma once

#include "world/World.h"
#include "world/WorldEventMessages.h"

#include <deque>
#include <vector>

template <class Record>
struct QueuedState {
    Record record;
    std::vector<uint32_t> buffIds;
};

struct World::QueuedStates {
    std::deque<QueuedState<NET_SIS_get_remote_role_state>> roles;
    std::deque<QueuedState<NET_SIS_get_remote_creature_state>> creatures;
};
