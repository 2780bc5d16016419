// The requests to use and raise skills, and the server's lists of them. The result of a cast is the world's to show.
#pragma once

#include "foundation/MapId.h"
#include "foundation/net/Message.h"

struct [[gnu::packed]] NET_SIC_skill : s_net_cmd {
    MapId mapId;
    WirePoint position;
    RoleId targetId;
    uint32_t skillId;
    uint32_t skillIdAgain;
};
static_assert(offsetof(NET_SIC_skill, targetId) == 24 && sizeof(NET_SIC_skill) == 36);

struct [[gnu::packed]] NET_SIC_skill_interrupt : s_net_cmd {
    uint32_t skillId;
};
static_assert(sizeof(NET_SIC_skill_interrupt) == 12);

struct [[gnu::packed]] NET_SIC_level_up_skill : s_net_cmd {
    uint32_t baseId;
    /// Without a type and a serial the server chooses the material.
    ItemTypeId materialTypeId;
    ItemSerial materialSerial;
};
static_assert(sizeof(NET_SIC_level_up_skill) == 24);

struct [[gnu::packed]] WireSkill {
    uint32_t baseId;
    uint32_t level;
    Padding<4> unused;
    uint32_t skillValue;
};
static_assert(sizeof(WireSkill) == 16);

struct [[gnu::packed]] WireListedSkill {
    WireSkill skill;
    Padding<4> unused;
};
static_assert(sizeof(WireListedSkill) == 20);

struct [[gnu::packed]] NET_SIS_get_role_init_state_skill : s_net_cmd {
    uint32_t count; ///< So many WireListedSkills follow.
};
static_assert(sizeof(NET_SIS_get_role_init_state_skill) == 12);

struct [[gnu::packed]] NET_SIS_add_skill : s_net_cmd {
    WireSkill skill;
};
static_assert(sizeof(NET_SIS_add_skill) == 24);

struct [[gnu::packed]] NET_SIS_update_skill : s_net_cmd {
    WireSkill skill;
};
static_assert(sizeof(NET_SIS_update_skill) == 24);

struct [[gnu::packed]] NET_SIS_level_up_skill : s_net_cmd {
    static constexpr int32_t kLevelTooLow = 9;
    static constexpr int32_t kAtTopLevel = 24;
    static constexpr int32_t kNoMaterial = 30;

    int32_t result;
};
static_assert(sizeof(NET_SIS_level_up_skill) == 12);
