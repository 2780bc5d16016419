// The messages of instances and dungeons: sweeping, the passed instances, entering, finishing and leaving.
#pragma once

#include "foundation/MapId.h"
#include "foundation/net/Message.h"
#include "foundation/time/DwordTime.h"

/// An instance index that the server sweeps; the chain has no more than this many.
inline constexpr uint32_t kSweepableInstances = 12;

struct [[gnu::packed]] NET_SIC_instance_saodang : s_net_cmd {
    uint32_t index;
};
static_assert(offsetof(NET_SIC_instance_saodang, index) == 8 && sizeof(NET_SIC_instance_saodang) == 12);

struct [[gnu::packed]] NET_SIC_saodang_over : s_net_cmd {};
static_assert(sizeof(NET_SIC_saodang_over) == 8);

struct [[gnu::packed]] NET_SIC_leave_instance : s_net_cmd {};
static_assert(sizeof(NET_SIC_leave_instance) == 8);

/// A sweep that was already running when the world was entered.
struct [[gnu::packed]] NET_SIS_get_saodang_data : s_net_cmd {
    int32_t index;
    tagDWORDTime start;
};
static_assert(offsetof(NET_SIS_get_saodang_data, start) == 12 && sizeof(NET_SIS_get_saodang_data) == 16);

enum class SweepResult : uint32_t { Ok = 0, NotPassed = 103, NoEntries = 104, AlreadySweeping = 105 };

struct [[gnu::packed]] NET_SIS_instance_saodang : s_net_cmd {
    int32_t index;
    SweepResult result;
};
static_assert(offsetof(NET_SIS_instance_saodang, result) == 12 && sizeof(NET_SIS_instance_saodang) == 16);

struct [[gnu::packed]] NET_SIS_saodang_over : s_net_cmd {
    uint32_t result;
};
static_assert(sizeof(NET_SIS_saodang_over) == 12);

/// Which instances of the chain a role has passed: bit n for index n.
struct [[gnu::packed]] NET_SIS_set_instance_data : s_net_cmd {
    uint32_t roleId;
    uint32_t passedMask;
};
static_assert(offsetof(NET_SIS_set_instance_data, passedMask) == 12 && sizeof(NET_SIS_set_instance_data) == 16);

struct [[gnu::packed]] NET_SIS_instance_complete : s_net_cmd {
    uint32_t usedSeconds;
    MapId mapId;
};
static_assert(offsetof(NET_SIS_instance_complete, mapId) == 12 && sizeof(NET_SIS_instance_complete) == 16);

/// A time limit that never runs out.
inline constexpr uint32_t kNoTimeLimit = 0xFFFFFFFF;

struct [[gnu::packed]] NET_SIS_enter_instance : s_net_cmd {
    uint32_t timeLimit; ///< Seconds, or kNoTimeLimit.
    uint32_t result;
};
static_assert(offsetof(NET_SIS_enter_instance, result) == 12 && sizeof(NET_SIS_enter_instance) == 16);
