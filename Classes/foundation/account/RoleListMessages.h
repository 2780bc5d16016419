// The messages that list, create, delete and select the roles of an account.
#pragma once

#include "foundation/net/Message.h"

/// The result of a request that was granted.
inline constexpr int32_t kRoleRequestDone = 0;

inline constexpr size_t kRoleNameUnits = 32;

/// What the list and the answer to a creation both say of a role.
struct [[gnu::packed]] RoleSummary {
    Padding<10> unused1;
    uint8_t male;
    Padding<30> unused2;
    Utf16Field<kRoleNameUnits> name;
    RoleId id;
    Padding<4> unused3;
    uint8_t level;
    int32_t roleClass;
};
static_assert(offsetof(RoleSummary, name) == 41 && offsetof(RoleSummary, id) == 105);
static_assert(offsetof(RoleSummary, level) == 113 && sizeof(RoleSummary) == 118);

struct [[gnu::packed]] ListedRole {
    RoleSummary summary;
    Padding<13> unused1;
    uint8_t extendedLevel;
    Padding<1> unused2;
};
static_assert(offsetof(ListedRole, extendedLevel) == 131 && sizeof(ListedRole) == 133);

struct [[gnu::packed]] NET_SIC_enum_role : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_enum_role : s_net_cmd {
    static constexpr size_t kListOffset = 44;

    Padding<24> unused;
    int32_t roleCount; ///< So many ListedRole stand at kListOffset.
};
static_assert(sizeof(NET_SIS_enum_role) == 36);

struct [[gnu::packed]] NET_SIC_create_role : s_net_cmd {
    Utf16Field<kRoleNameUnits> name;
    Padding<14> unused1;
    uint8_t sex;
    Padding<2> unused2;
    int32_t roleClass;
};
static_assert(offsetof(NET_SIC_create_role, sex) == 86 && sizeof(NET_SIC_create_role) == 93);

/// On success a RoleSummary follows.
struct [[gnu::packed]] NET_SIS_create_role : s_net_cmd {
    int32_t result;
};
static_assert(sizeof(NET_SIS_create_role) == 12);

struct [[gnu::packed]] NET_SIC_delete_role : s_net_cmd {
    RoleId roleId;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_delete_role) == 16);

/// On success the role's id follows.
struct [[gnu::packed]] NET_SIS_delete_role : s_net_cmd {
    static constexpr int32_t kLeadsAGuild = 28;

    int32_t result;
};
static_assert(sizeof(NET_SIS_delete_role) == 12);

struct [[gnu::packed]] NET_SIC_select_role : s_net_cmd {
    RoleId roleId;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_select_role) == 16);

/// On success the role's id in the world follows.
struct [[gnu::packed]] NET_SIS_select_role : s_net_cmd {
    int32_t result;
};
static_assert(sizeof(NET_SIS_select_role) == 12);
