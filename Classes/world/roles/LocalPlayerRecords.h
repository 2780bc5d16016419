// The records that the server keeps about the local player alone and that the player holds: its titles and today's
// activity points.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/WireTypes.h"

struct [[gnu::packed]] tagTitleData {
    int32_t titleId;
    uint32_t value; ///< Kept, but not interpreted.
};
static_assert(sizeof(tagTitleData) == 8);

/// Today's activity points.
struct [[gnu::packed]] tagActiveData {
    uint32_t points;
    WireArray<int32_t, 20> finishedCounts; ///< By task.
    WireArray<int32_t, 5> giftsTaken;      ///< By gift; taken when above 0.
};
static_assert(sizeof(tagActiveData) == 104);
