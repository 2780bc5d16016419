// The full state of a player or creature that has come into view, which turns its placeholder into a role.
#pragma once

#include "world/roles/RoleMessages.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

/// The indexes of the values that the server shows of other roles.
enum RemoteValue : int {
    kRemoteMaxHp = 0,
    kRemoteHp = 1,
    kRemoteMaxMp = 2,
    kRemoteMp = 3,
    kRemoteSpeed = 5, ///< As the server counts it: see speedFromServer().
    kRemoteRideSpeed = 8,
    kRemoteScale = 9,
    kRemoteHit = 10,
    kRemoteDodge = 11,
    kRemoteCritical = 12,
    kRemoteCriticalDamage = 13,
    kRemoteMinDamage = 14,
    kRemoteMaxDamage = 15,
    kRemoteAttackSpeed = 16,
    kRemoteCastSpeed = 17,
    kRemoteAttack = 20,
    kRemoteOuterDefense = 21,
    kRemoteInnerAttack = 22,
    kRemoteInnerDefense = 23,
    kRemoteLuck = 24,
    kRemoteOfficialRank = 25,
    // Only shown. They are named after their labels in the inspection window.
    kRemoteStrength = 26,
    kRemoteAgility = 27,
    kRemoteSpirit = 28,
    kRemotePhysique = 29,
    kRemoteHpRecovery = 30,
    kRemoteMpRecovery = 31,
    kRemoteSpellSpeed = 32,
    kRemoteToughness = 33,
    kRemoteValueCount = 34,
};

using RemoteValues = WireArray<int32_t, kRemoteValueCount>;

/// The values that a role on the map keeps, as they come, in the attribute of the same name. The speeds are counted
/// otherwise, and the rest is only shown.
inline constexpr std::pair<RemoteValue, eRoleAttribute> kKeptRemoteValues[] = {
    {kRemoteMaxHp, kAttrMaxHp},
    {kRemoteHp, kAttrHp},
    {kRemoteMaxMp, kAttrMaxMp},
    {kRemoteMp, kAttrMp},
    {kRemoteScale, kAttrScale},
    {kRemoteHit, kAttrHit},
    {kRemoteDodge, kAttrDodge},
    {kRemoteCritical, kAttrCritical},
    {kRemoteCriticalDamage, kAttrCriticalDamage},
    {kRemoteMinDamage, kAttrMinDamage},
    {kRemoteMaxDamage, kAttrMaxDamage},
    {kRemoteAttackSpeed, kAttrAttackSpeed},
    {kRemoteAttack, kAttrAttack},
    {kRemoteOuterDefense, kAttrOuterDefense},
    {kRemoteInnerAttack, kAttrInnerAttack},
    {kRemoteInnerDefense, kAttrInnerDefense},
    {kRemoteLuck, kAttrLuck},
};

/// The attribute that keeps a value; kAttrCount for one that no attribute keeps as it comes.
constexpr eRoleAttribute attributeOf(RemoteValue value) {
    const auto kept = std::ranges::find(kKeptRemoteValues, value, &std::pair<RemoteValue, eRoleAttribute>::first);
    return kept == std::end(kKeptRemoteValues) ? kAttrCount : kept->second;
}

/// For checking a list of values at compile time.
constexpr bool areAllKept(std::span<const RemoteValue> values) {
    return std::ranges::none_of(values, [](RemoteValue value) { return attributeOf(value) == kAttrCount; });
}

inline constexpr uint32_t kStatusBitDead = 1;
/// In the display bits of a player's state: the fashion is shown.
inline constexpr uint8_t kDisplayBitFashion = 1;

struct [[gnu::packed]] WireBuff {
    uint32_t buffId;
    Padding<12> unused;
};
static_assert(sizeof(WireBuff) == 16);

/// Reads the ids of `count` WireBuffs. The last may end after its id.
std::vector<uint32_t> readBuffIds(MessageReader& tail, int64_t count);

struct [[gnu::packed]] NET_SIS_get_remote_role_state : s_net_cmd {
    RoleId roleId;
    int32_t level;
    WirePoint position;
    WirePoint facing;
    uint32_t statusBits;
    uint32_t stateBits; ///< kStateBit values.
    Padding<8> unused1;
    int32_t pkValue;
    uint32_t guildId;
    uint32_t teamId;
    uint16_t title;
    uint8_t displayBits; ///< kDisplayBitFashion.
    Padding<10> unused2;
    uint8_t sex;
    Padding<2> unused3;
    WireLook look;
    Padding<4> unused4;
    RemoteValues values;
    int32_t roleClass;
    uint32_t rideId;
    uint8_t rideLevel;
    uint8_t teamLeader;
    Padding<8> unused5;
    uint32_t buffCount; ///< So many WireBuffs follow the record.
    Padding<4> unused6;
    int32_t vipLevel;
    int32_t rebirthLevel;
};
static_assert(offsetof(NET_SIS_get_remote_role_state, pkValue) == 56 &&
              offsetof(NET_SIS_get_remote_role_state, sex) == 81 &&
              offsetof(NET_SIS_get_remote_role_state, look) == 84 &&
              offsetof(NET_SIS_get_remote_role_state, values) == 112 &&
              offsetof(NET_SIS_get_remote_role_state, buffCount) == 266 &&
              sizeof(NET_SIS_get_remote_role_state) == 282);

struct [[gnu::packed]] NET_SIS_get_remote_creature_state : s_net_cmd {
    RoleId roleId;
    uint32_t typeId;
    int32_t level;
    uint32_t statusBits;
    WirePoint position;
    WirePoint facing;
    RemoteValues values;
    Padding<8> unused;
    WireCreatureKind kind;
    RoleId ownerId;
    uint32_t buffCount; ///< So many WireBuffs follow the record.
    uint32_t noReuse;
};
static_assert(offsetof(NET_SIS_get_remote_creature_state, values) == 48 &&
              offsetof(NET_SIS_get_remote_creature_state, kind) == 192 &&
              sizeof(NET_SIS_get_remote_creature_state) == 208);
