// The ranking lists and the question of a listed role's sex.
#pragma once

#include "foundation/net/Message.h"

// Each list is a count and so many entries. The level list and the ladder list order their fields differently.

struct [[gnu::packed]] WireLevelRank {
    RoleId roleId;
    int32_t level;
    int32_t classType;
    uint32_t guildId;
};
static_assert(sizeof(WireLevelRank) == 16);

struct [[gnu::packed]] WireJusticeRank {
    RoleId roleId;
    int32_t level;
    // The score comes before the class here, at offset 8, where the level and ladder entries have
    // classType. All three are 16 bytes long, so reading one list as another would pass any size
    // check and still mix up the fields.
    uint32_t equipScore;
    int32_t classType;
};
static_assert(offsetof(WireJusticeRank, equipScore) == 8 && sizeof(WireJusticeRank) == 16);

struct [[gnu::packed]] WireLadderRank {
    RoleId roleId;
    int32_t level;
    int32_t classType;
    uint32_t ladderScore;
};
static_assert(sizeof(WireLadderRank) == 16);

struct [[gnu::packed]] WireGuildRank {
    uint32_t guildId;
    int32_t guildLevel;
    int32_t memberCount;
    RoleId leaderId;
};
static_assert(sizeof(WireGuildRank) == 16);

struct [[gnu::packed]] WireCharmRank {
    RoleId roleId;
    // Skipped bytes that keep valueA at offset 8. The total is 4 * 4 + 1 = 17, an odd size, so
    // entries after the first are not aligned.
    Padding<4> unused;
    uint32_t valueA;
    uint32_t valueB;
    uint8_t valueC;
};
static_assert(sizeof(WireCharmRank) == 17);

struct [[gnu::packed]] WireMasterRank {
    RoleId roleId;
    uint32_t valueA;
    uint32_t valueB;
    uint32_t valueC;
    uint8_t valueD;
    // A trailing byte that carries nothing but counts towards the step from one entry to the next:
    // 18 bytes, not 17.
    Padding<1> unused;
};
static_assert(sizeof(WireMasterRank) == 18);

struct [[gnu::packed]] WireReachRank {
    // Comes ahead of the role id, unlike in the other role lists, so the id is at offset 4.
    uint32_t valueA;
    RoleId roleId;
    uint32_t valueB;
    uint32_t valueC;
    uint32_t valueD;
    uint8_t valueE;
};
static_assert(offsetof(WireReachRank, roleId) == 4 && sizeof(WireReachRank) == 21);

/// The header of every list.
struct [[gnu::packed]] RankList : s_net_cmd {
    // Entries start right after it, at offset 12. A level list of 3 is 12 + 3 * 16 = 60 bytes.
    int32_t count;
};

struct [[gnu::packed]] NET_SIS_get_level_rank : RankList {};
struct [[gnu::packed]] NET_SIS_get_justice_rank : RankList {};
struct [[gnu::packed]] NET_SIS_get_1v1_rank : RankList {};
struct [[gnu::packed]] NET_SIS_get_guild_rank : RankList {};
struct [[gnu::packed]] NET_SIS_get_meili_rank : RankList {};
struct [[gnu::packed]] NET_SIS_get_master_rank : RankList {};
struct [[gnu::packed]] NET_SIS_get_reach_rank : RankList {};
// Checking two is enough, as all seven derive from RankList and add no field.
static_assert(sizeof(NET_SIS_get_level_rank) == 12 && sizeof(NET_SIS_get_reach_rank) == 12);

// The requests are bare headers, so none of them can ask for a page or a range.
struct [[gnu::packed]] NET_SIC_get_level_rank : s_net_cmd {};
struct [[gnu::packed]] NET_SIC_get_justice_rank : s_net_cmd {};
struct [[gnu::packed]] NET_SIC_get_1v1_rank : s_net_cmd {};
struct [[gnu::packed]] NET_SIC_get_guild_rank : s_net_cmd {};
struct [[gnu::packed]] NET_SIC_get_meili_rank : s_net_cmd {};
struct [[gnu::packed]] NET_SIC_get_master_rank : s_net_cmd {};
struct [[gnu::packed]] NET_SIC_get_reach_rank : s_net_cmd {};

struct [[gnu::packed]] NET_SIC_get_role_sex : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_get_role_sex) == 12);

struct [[gnu::packed]] NET_SIS_get_role_sex : s_net_cmd {
    // Repeats the id from the question, which tells the reader whose sex this is when several
    // questions are open.
    RoleId roleId;
    uint8_t sex; ///< 1 for a man.
};
static_assert(sizeof(NET_SIS_get_role_sex) == 13);

/// The ladder's list could not be had. Nothing in it is read.
struct [[gnu::packed]] NET_SIS_get_1v1_rank_result : s_net_cmd {};
