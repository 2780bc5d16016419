// The messages of the ladder arena: the queues, the fighters of a match, its result, the score exchange and the
// challenges that players shout.
#pragma once

#include "foundation/net/Message.h"

#include <array>

/// How many fight on both sides of a three-on-three match together.
inline constexpr size_t kTrioFighters = 6;

/// The kind of a shouted challenge, as the server passes it on.
enum ELadderChallenge : uint8_t { kChallengeSolo = 0, kChallengeTrio = 1 };

// Requests.

struct [[gnu::packed]] NET_SIC_1v1_apply : s_net_cmd {};
static_assert(sizeof(NET_SIC_1v1_apply) == 8);

struct [[gnu::packed]] NET_SIC_3V3_apply : s_net_cmd {};
static_assert(sizeof(NET_SIC_3V3_apply) == 8);

struct [[gnu::packed]] NET_SIC_1v1_leave_queue : s_net_cmd {};
static_assert(sizeof(NET_SIC_1v1_leave_queue) == 8);

struct [[gnu::packed]] NET_SIC_3v3_leave_queue : s_net_cmd {};
static_assert(sizeof(NET_SIC_3v3_leave_queue) == 8);

struct [[gnu::packed]] NET_SIC_Fight_whtih_me : s_net_cmd {
    ELadderChallenge kind;
};
static_assert(sizeof(NET_SIC_Fight_whtih_me) == 9);

struct [[gnu::packed]] NET_SIC_Buy_PVP_item : s_net_cmd {
    uint8_t index; ///< The row's index in "Tianti".
};
static_assert(sizeof(NET_SIC_Buy_PVP_item) == 9);

// Answers and news.

struct [[gnu::packed]] NET_SIS_1v1_score_info : s_net_cmd {
    int32_t score;
    int32_t matchesToday;
};
static_assert(offsetof(NET_SIS_1v1_score_info, matchesToday) == 12 && sizeof(NET_SIS_1v1_score_info) == 16);

/// The answer to an application or to leaving a queue: 0 when it was granted.
struct [[gnu::packed]] LadderAnswer : s_net_cmd {
    uint32_t result;
};
static_assert(offsetof(LadderAnswer, result) == 8 && sizeof(LadderAnswer) == 12);

struct [[gnu::packed]] NET_SIS_1v1_apply : LadderAnswer {};
struct [[gnu::packed]] NET_SIS_3V3_apply : LadderAnswer {
    /// The party is not of one level band, which its leader is told member by member.
    static constexpr uint32_t kLevelsApart = 122;
};
struct [[gnu::packed]] NET_SIS_1v1_leave_queue : LadderAnswer {};
struct [[gnu::packed]] NET_SIS_3v3_leave_queue : LadderAnswer {};
static_assert(sizeof(NET_SIS_3V3_apply) == 12 && sizeof(NET_SIS_3v3_leave_queue) == 12);

/// The opponent of a one-on-one match; its name follows, zero-terminated.
struct [[gnu::packed]] NET_SIS_1v1_get_info : s_net_cmd {
    RoleId roleId;
    int32_t score;
    uint32_t classType;
    uint32_t sex;
};
static_assert(offsetof(NET_SIS_1v1_get_info, sex) == 20 && sizeof(NET_SIS_1v1_get_info) == 24);

struct [[gnu::packed]] LadderFighterRecord {
    RoleId roleId;
    int32_t score;
    uint32_t classType;
    uint32_t sex;
    Utf16Field<32> name;
};
static_assert(offsetof(LadderFighterRecord, name) == 16 && sizeof(LadderFighterRecord) == 80);

/// Six LadderFighterRecord follow, in the server's order.
struct [[gnu::packed]] NET_SIS_3v3_get_info : s_net_cmd {};
static_assert(sizeof(NET_SIS_3v3_get_info) == 8);

struct [[gnu::packed]] NET_SIS_1v1_score_result : s_net_cmd {
    uint32_t won; ///< Not 0 when the local player won.
    int32_t ownScore;
    int32_t opponentScore;
    int32_t matchesToday;
};
static_assert(offsetof(NET_SIS_1v1_score_result, matchesToday) == 20 && sizeof(NET_SIS_1v1_score_result) == 24);

struct [[gnu::packed]] LadderNewScore {
    RoleId roleId;
    int32_t score;
};
static_assert(sizeof(LadderNewScore) == 8);

struct [[gnu::packed]] NET_SIS_3v3_result : s_net_cmd {
    uint32_t won;
    std::array<LadderNewScore, kTrioFighters> scores;
    int32_t matchesToday;
};
static_assert(offsetof(NET_SIS_3v3_result, scores) == 12 && offsetof(NET_SIS_3v3_result, matchesToday) == 60 &&
              sizeof(NET_SIS_3v3_result) == 64);

/// Follows a one-on-one result; it tells nothing that the score result has not.
struct [[gnu::packed]] NET_SIS_1v1_result : s_net_cmd {};
static_assert(sizeof(NET_SIS_1v1_result) == 8);

struct [[gnu::packed]] NET_SIS_PVP_Map_Kill : s_net_cmd {
    RoleId roleId; ///< Who died.
};
static_assert(sizeof(NET_SIS_PVP_Map_Kill) == 12);

struct [[gnu::packed]] NET_SIS_Buy_PVP_item : s_net_cmd {
    static constexpr uint32_t kBagFull = 1;
    static constexpr uint32_t kScoreTooLow = 2;

    uint32_t result;
};
static_assert(sizeof(NET_SIS_Buy_PVP_item) == 12);

struct [[gnu::packed]] NET_SIS_Fight_whtih_me : s_net_cmd {
    RoleId callerId;
    ELadderChallenge kind;
    Padding<4> unused;
    uint32_t result;
};
static_assert(offsetof(NET_SIS_Fight_whtih_me, kind) == 12 && offsetof(NET_SIS_Fight_whtih_me, result) == 17 &&
              sizeof(NET_SIS_Fight_whtih_me) == 21);
