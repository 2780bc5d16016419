// The messages about what happens to roles in the world: blows, death, progress, titles and renaming.
#pragma once

#include "world/roles/LocalPlayerMessages.h"
#include "world/roles/RemoteStateMessages.h"

// Combat.

struct [[gnu::packed]] NET_SIS_skill : s_net_cmd {
    RoleId casterId;
    RoleId targetId;
    uint32_t skillId;
    Padding<8> unused;
    uint32_t comboOver; ///< 0 while the caster is in a combination of blows; the cool-down starts after it.
    int32_t result;
};
static_assert(offsetof(NET_SIS_skill, comboOver) == 28 && sizeof(NET_SIS_skill) == 36);

enum class HpChangeCause : uint32_t { Skill = 0, Buff = 1, Other = 2 };

struct [[gnu::packed]] NET_SIS_role_hp_change : s_net_cmd {
    RoleId targetId;
    HpChangeCause cause;
    uint8_t miss;
    uint8_t critical;
    Padding<1> unused1;
    int32_t change; ///< Negative for damage. It is only shown: the new HP come as an attribute.
    Padding<4> unused2;
    RoleId sourceId;
    uint32_t buffId;
    Padding<4> unused3;
    uint32_t skillId;
};
static_assert(offsetof(NET_SIS_role_hp_change, change) == 19 && offsetof(NET_SIS_role_hp_change, sourceId) == 27 &&
              sizeof(NET_SIS_role_hp_change) == 43);

struct [[gnu::packed]] NET_SIS_role_dead : s_net_cmd {
    RoleId roleId;
    Padding<4> unused1;
    RoleId killerId; ///< kNoId when nobody is to blame.
    Padding<20> unused2;
    uint32_t killerTypeId; ///< kNoId unless the killer is a creature.
};
static_assert(offsetof(NET_SIS_role_dead, killerId) == 16 && sizeof(NET_SIS_role_dead) == 44);

struct [[gnu::packed]] NET_SIC_role_revive : s_net_cmd {
    static constexpr int32_t kInTown = 0;
    static constexpr int32_t kOnTheSpot = 6;

    int32_t kind;
    Padding<12> unused;
};
static_assert(sizeof(NET_SIC_role_revive) == 24);

struct [[gnu::packed]] NET_SIS_role_revive : s_net_cmd {
    int32_t result;
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_role_revive) == 16);

// Attributes.

/// How the server numbers the local player's own attributes. Those of other roles are RemoteValues.
enum class OwnValue : uint32_t {
    Physique = 0,
    Strength = 1,
    Spirit = 2,
    Agility = 3,
    Potential = 7,
    MaxHp = 8,
    Hp = 9,
    MaxMp = 10,
    Mp = 11,
    Attack = 12,
    OuterDefense = 13,
    InnerAttack = 14,
    InnerDefense = 15,
    Hit = 16,
    Dodge = 17,
    Critical = 19,
    Toughness = 20,
    CriticalDamage = 21,
    HpRecovery = 23,
    MpRecovery = 24,
    WalkSpeed = 29,
    RideSpeed = 32,
    MinDamage = 33,
    MaxDamage = 34,
    AttackSpeed = 35,
    CastSpeed = 36,
    Luck = 61,
    ShikongEnergy = 64,
    Scale = 66,
};

struct [[gnu::packed]] WireOwnValue {
    OwnValue type;
    int32_t value;
};

struct [[gnu::packed]] WireRemoteValue {
    RemoteValue type;
    int32_t value;
};

struct [[gnu::packed]] NET_SIS_single_role_att_change : s_net_cmd {
    WireOwnValue change;
};
static_assert(sizeof(NET_SIS_single_role_att_change) == 16);

struct [[gnu::packed]] NET_SIS_mutiple_role_att_change : s_net_cmd {
    uint32_t count; ///< So many WireOwnValues follow.
};
static_assert(sizeof(NET_SIS_mutiple_role_att_change) == 12);

struct [[gnu::packed]] NET_SIS_single_remote_att_change : s_net_cmd {
    RoleId roleId;
    WireRemoteValue change;
};
static_assert(sizeof(NET_SIS_single_remote_att_change) == 20);

struct [[gnu::packed]] NET_SIS_mutiple_remote_att_change : s_net_cmd {
    RoleId roleId;
    uint32_t count; ///< So many WireRemoteValues follow.
};
static_assert(sizeof(NET_SIS_mutiple_remote_att_change) == 16);

// Levels and experience. Each "ex" form counts the levels after a rebirth.

struct [[gnu::packed]] NET_SIS_change_role_level : s_net_cmd {
    RoleId roleId;
    int32_t level;
};
static_assert(sizeof(NET_SIS_change_role_level) == 16);

struct [[gnu::packed]] NET_SIS_change_role_level_ex : s_net_cmd {
    RoleId roleId;
    int32_t level;
};
static_assert(sizeof(NET_SIS_change_role_level_ex) == 16);

/// A gain of the last kind is also announced in the tooltip strip.
enum class ExpKind : uint32_t { Plain = 0, Bonus = 1, Announced = 2 };

struct [[gnu::packed]] NET_SIS_change_role_exp : s_net_cmd {
    int32_t exp;
    int32_t gain;
    Padding<4> unused;
    ExpKind kind;
};
static_assert(sizeof(NET_SIS_change_role_exp) == 24);

struct [[gnu::packed]] NET_SIS_change_role_exp_ex : s_net_cmd {
    int32_t exp;
    int32_t gain;
    Padding<1> unused;
    ExpKind kind;
};
static_assert(sizeof(NET_SIS_change_role_exp_ex) == 21);

struct [[gnu::packed]] NET_SIC_get_leave_exp : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_leave_exp_clueon : s_net_cmd {
    int32_t exp; ///< 0 when there is nothing to collect.
    int32_t key;
};
static_assert(sizeof(NET_SIS_leave_exp_clueon) == 16);

struct [[gnu::packed]] NET_SIS_pickup_leave_exp : s_net_cmd {
    static constexpr int32_t kCannotPay = 20;

    int32_t exp;
    int32_t result;
};
static_assert(sizeof(NET_SIS_pickup_leave_exp) == 16);

// Titles.

struct [[gnu::packed]] NET_SIS_get_role_titles : s_net_cmd {
    int32_t result;
    RoleId roleId;
    // On success a 32-bit count and so many tagTitleData follow.
};
static_assert(sizeof(NET_SIS_get_role_titles) == 16);

struct [[gnu::packed]] NET_SIS_net_titles : s_net_cmd {
    RoleId roleId;
    tagTitleData title;
};
static_assert(sizeof(NET_SIS_net_titles) == 20);

struct [[gnu::packed]] NET_SIS_delete_title : s_net_cmd {
    RoleId roleId;
    int32_t titleId;
};
static_assert(sizeof(NET_SIS_delete_title) == 16);

struct [[gnu::packed]] NET_SIS_use_role_title : s_net_cmd {
    int32_t result;
    RoleId roleId;
    int32_t titleId;
};
static_assert(sizeof(NET_SIS_use_role_title) == 20);

struct [[gnu::packed]] NET_SIS_role_title_change_broad : s_net_cmd {
    RoleId roleId;
    Padding<4> unused;
    int32_t titleId;
};
static_assert(sizeof(NET_SIS_role_title_change_broad) == 20);

// The day's records and privileges.

struct [[gnu::packed]] NET_SIS_role_day_claer : s_net_cmd {
    WireArray<uint8_t, 20> counters; ///< By DayCounter.
};
static_assert(sizeof(NET_SIS_role_day_claer) == 28);

struct [[gnu::packed]] NET_SIS_get_active_info : s_net_cmd {
    tagActiveData data;
};
static_assert(sizeof(NET_SIS_get_active_info) == 112);

struct [[gnu::packed]] NET_SIS_get_role_privilege : s_net_cmd {
    tagPrivilegeProto privilege;
};
static_assert(sizeof(NET_SIS_get_role_privilege) == 52);

// Renaming and leaving.

struct [[gnu::packed]] NET_SIC_change_role_name : s_net_cmd {
    RoleId roleId;
    Utf16Field<32> name;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_change_role_name) == 80);

/// On success the new name follows in UTF-16: at once on the selection screen, four bytes later in the world.
struct [[gnu::packed]] NET_SIS_change_role_name : s_net_cmd {
    static constexpr size_t kNameOffsetInWorld = 20;
    static constexpr int32_t kNameTaken = 87;

    int32_t result;
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_change_role_name) == 16);

struct [[gnu::packed]] NET_SIC_return_role_select : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_return_role_select : s_net_cmd {
    int32_t result;
};
static_assert(sizeof(NET_SIS_return_role_select) == 12);
