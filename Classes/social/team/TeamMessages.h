// The messages about teams.
#pragma once

#include "foundation/MapId.h"
#include "foundation/net/Message.h"

// Lays out the team messages byte for byte as they travel. The client sends the NET_SIC_ structs
// and receives the NET_SIS_ ones, which TeamMgr's onServer handlers take. Each struct is packed
// and begins with the 8 bytes of s_net_cmd, and the assertions pin the sizes, so a field that is
// added, widened or moved breaks the exchange with the server. Questions are answered with a
// TeamAnswer and outcomes reported as a TeamResult, both four bytes wide.
enum class TeamAnswer : uint32_t { Refuse = 0, Agree = 1 };

/// The result codes that the team's messages share.
enum TeamResult : int32_t {
    kTeamSuccess = 0,
    kTeamNotLeader = 1,
    kTeamTargetHasTeam = 3,
    kTeamFull = 4,
    // Shown as a busy invitee after an invitation and as a busy leader after an application.
    kTeamTargetBusy = 7,
    // Has no entry in the refusal tables; onServerInvitetoLeader tests for it by itself.
    kTeamTargetOffline = 8,
    kTeamTargetHasNoTeam = 15,
    kTeamLeaderRefused = 17,
};

// Inviting.

struct [[gnu::packed]] NET_SIC_invite_join_team : s_net_cmd {
    RoleId inviteeId;
};
// The 8 bytes of s_net_cmd and a 4-byte id.
static_assert(sizeof(NET_SIC_invite_join_team) == 12);

/// Goes to both players.
struct [[gnu::packed]] NET_SIS_invite_join_team : s_net_cmd {
    RoleId inviterId;
    RoleId inviteeId;
};
static_assert(sizeof(NET_SIS_invite_join_team) == 16);

// The outcome of an invitation, heeded by a leader or by a player without teammates.
struct [[gnu::packed]] NET_SIS_invite_to_leader : s_net_cmd {
    TeamResult result;
};
static_assert(sizeof(NET_SIS_invite_to_leader) == 12);

struct [[gnu::packed]] NET_SIC_invite_reply : s_net_cmd {
    // Tells the server which invitation is meant, since several can be open at once.
    RoleId inviterId;
    TeamAnswer answer;
};
static_assert(sizeof(NET_SIC_invite_reply) == 16);

struct [[gnu::packed]] NET_SIS_invite_reply : s_net_cmd {
    static constexpr size_t kIdCount = 5;

    WireArray<RoleId, kIdCount> roleIds; ///< The team up to the first kNoId, or the inviter and the one who refused.
    TeamAnswer answer;
    TeamResult result;
};
// The five ids fill bytes 8 to 27, so the answer starts at 28 and the result at 32.
static_assert(offsetof(NET_SIS_invite_reply, answer) == 28 && sizeof(NET_SIS_invite_reply) == 36);

// A member proposes a player to the leader.

struct [[gnu::packed]] NET_SIC_member_invite_join_team : s_net_cmd {
    RoleId inviteeId;
};
static_assert(sizeof(NET_SIC_member_invite_join_team) == 12);

// Tells the member how the proposal fared, while the next message puts the question to the leader.
struct [[gnu::packed]] NET_SIS_member_invite_join_team : s_net_cmd {
    TeamResult result;
};
static_assert(sizeof(NET_SIS_member_invite_join_team) == 12);

struct [[gnu::packed]] NET_SIS_member_invite_join_team_to_leader : s_net_cmd {
    RoleId inviteeId;
    RoleId proposerId;
};
static_assert(sizeof(NET_SIS_member_invite_join_team_to_leader) == 16);

// The leader's answer. It returns both ids from the question, so that the server can match it to
// the proposal.
struct [[gnu::packed]] NET_SIC_member_invite_join_team_replay : s_net_cmd {
    RoleId proposerId;
    RoleId inviteeId;
    TeamAnswer answer;
};
static_assert(sizeof(NET_SIC_member_invite_join_team_replay) == 20);

/// The leader has refused.
struct [[gnu::packed]] NET_SIS_member_invite_join_team_reply : s_net_cmd {};

// Applying.

struct [[gnu::packed]] NET_SIC_apply_join_team : s_net_cmd {
    RoleId memberId; ///< Anyone in the team.
};
static_assert(sizeof(NET_SIC_apply_join_team) == 12);

// Goes to the applicant; NET_SIS_apply_data brings the application to the one who decides.
struct [[gnu::packed]] NET_SIS_apply_join_team : s_net_cmd {
    TeamResult result;
};
static_assert(sizeof(NET_SIS_apply_join_team) == 12);

struct [[gnu::packed]] NET_SIS_apply_data : s_net_cmd {
    RoleId applicantId;
};
static_assert(sizeof(NET_SIS_apply_data) == 12);

struct [[gnu::packed]] NET_SIC_apply_join_team_reply : s_net_cmd {
    RoleId applicantId;
    TeamAnswer answer;
};
static_assert(sizeof(NET_SIC_apply_join_team_reply) == 16);

// The handler heeds it only when the applicant is the local player.
struct [[gnu::packed]] NET_SIS_apply_join_team_reply : s_net_cmd {
    RoleId applicantId;
    TeamResult result;
};
static_assert(sizeof(NET_SIS_apply_join_team_reply) == 16);

// Leading and leaving.

struct [[gnu::packed]] NET_SIC_kick_member : s_net_cmd {
    RoleId leaderId;
    RoleId memberId;
};
static_assert(sizeof(NET_SIC_kick_member) == 16);

struct [[gnu::packed]] NET_SIS_kick_member : s_net_cmd {
    RoleId memberId;
    TeamResult result;
};
static_assert(sizeof(NET_SIS_kick_member) == 16);

struct [[gnu::packed]] NET_SIC_change_leader : s_net_cmd {
    // The player who is to lead next, not the one who leads now.
    RoleId leaderId;
};
static_assert(sizeof(NET_SIC_change_leader) == 12);

struct [[gnu::packed]] NET_SIS_change_leader : s_net_cmd {
    // Keeps leaderId at byte 12 and result at byte 16.
    Padding<4> unused;
    RoleId leaderId;
    TeamResult result;
};
static_assert(sizeof(NET_SIS_change_leader) == 20);

struct [[gnu::packed]] NET_SIC_leave_team : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_leave_team : s_net_cmd {
    uint32_t wentOffline; ///< Such a member stays in the team.
    RoleId roleId;
    RoleId leaderId; ///< From now on.
};
static_assert(sizeof(NET_SIS_leave_team) == 20);

struct [[gnu::packed]] NET_SIS_member_online : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_member_online) == 12);

// The state of the team.

struct [[gnu::packed]] NET_SIS_get_team_id : s_net_cmd {
    uint32_t teamId;
};
static_assert(sizeof(NET_SIS_get_team_id) == 12);

/// Marks any player in view.
struct [[gnu::packed]] NET_SIS_team_leader_set : s_net_cmd {
    RoleId roleId;
    uint32_t teamId;
    uint32_t isLeader;
};
static_assert(sizeof(NET_SIS_team_leader_set) == 20);

// The one-byte sex puts level at the odd offset 21 and leaves the fields after it unaligned. Copy
// their values out; do not take pointers or references to them.
struct [[gnu::packed]] NET_SIS_role_state_to_team : s_net_cmd {
    RoleId roleId;
    Padding<4> unused1;
    int32_t classType;
    uint8_t sex;
    int32_t level;
    int32_t maxHp;
    int32_t hp;
    int32_t maxMp;
    int32_t mp;
    Padding<69> unused2;
    uint32_t online;
    uint32_t isLeader;
};
// The last points, mp, end at byte 41, and 41 + 69 = 110 is where online begins.
static_assert(offsetof(NET_SIS_role_state_to_team, level) == 21 &&
              offsetof(NET_SIS_role_state_to_team, online) == 110 && sizeof(NET_SIS_role_state_to_team) == 118);

// The coordinates are in wire form and pass through WirePoint before they are stored.
struct [[gnu::packed]] NET_SIS_role_position_to_team : s_net_cmd {
    RoleId roleId;
    MapId mapId;
    float x;
    float y;
};
static_assert(sizeof(NET_SIS_role_position_to_team) == 24);
