// The messages about guilds.
#pragma once

#include "foundation/net/Message.h"
#include "social/guild/GuildRecords.h"

// The server's guilds.

struct [[gnu::packed]] NET_SIC_get_all_guild_info : s_net_cmd {
    // The messages named NET_SIC are sent and those named NET_SIS received. The s_net_cmd header
    // takes 8 bytes, so the first field of each stands at offset 8.
    uint32_t flag;
};
static_assert(sizeof(NET_SIC_get_all_guild_info) == 12);

// One guild of the list. Packing matters here: after the one-byte level, memberCount stands at
// offset 5, where normal alignment would put it at 8.
struct [[gnu::packed]] WireGuild {
    /// Of the guild's name and of its leader's.
    static constexpr size_t kNameUnits = 32;

    uint32_t guildId;
    uint8_t level;
    int32_t memberCount;
    int32_t listNumber;
    int32_t extra;
    int32_t signedUpForSiege;
    Utf16Field<kNameUnits> name;
    Utf16Field<kNameUnits> leaderName;
};
// 4 + 1 + 4 * 4 bytes put the first name at 21. Two names of 32 units, 2 bytes each, add 128 and
// make 149.
static_assert(offsetof(WireGuild, name) == 21 && sizeof(WireGuild) == 149);

struct [[gnu::packed]] NET_SIS_get_all_guild_info : s_net_cmd {
    // Four bytes within the message, while the count of the member list is an int16_t that comes
    // after it.
    uint32_t count; ///< So many WireGuilds follow.
};
static_assert(sizeof(NET_SIS_get_all_guild_info) == 12);

// Asks for one guild's symbol text; the answer repeats the id, so it can be matched to its guild.
struct [[gnu::packed]] NET_SIC_get_guild_symbol : s_net_cmd {
    uint32_t guildId;
};
static_assert(sizeof(NET_SIC_get_guild_symbol) == 12);

/// The text follows, as terminated UTF-16 like all the texts here.
struct [[gnu::packed]] NET_SIS_get_guild_symbol : s_net_cmd {
    uint32_t guildId;
};
static_assert(sizeof(NET_SIS_get_guild_symbol) == 12);

/// The name follows.
struct [[gnu::packed]] NET_SIC_guild_create : s_net_cmd {
    ItemSerial charterSerial;
};
// The header's 8 bytes and a serial of 8; the name begins right behind them.
static_assert(sizeof(NET_SIC_guild_create) == 16);

// The own guild.

struct [[gnu::packed]] WireGuildFigures {
    // These figures come both in the first description and in later updates, so a change here
    // moves the fields of both messages.
    uint8_t level;
    Padding<3> unused1;
    int32_t joinLevel; ///< Read only from the first description.
    int32_t funds;
    Padding<14> unused2;
    int16_t memberCount;
    int16_t standing;
};
// Level and padding fill 4 bytes and joinLevel 4, so funds stand at 8. They end at 12, and 14
// unused bytes lead to memberCount at 26.
static_assert(offsetof(WireGuildFigures, funds) == 8 && offsetof(WireGuildFigures, memberCount) == 26 &&
              sizeof(WireGuildFigures) == 30);

// The first description of the own guild, which onRemoteGuildChanged asks for when the local
// player's guild changes.
struct [[gnu::packed]] NET_SIS_get_role_init_state_guild : s_net_cmd {
    uint32_t guildId;
    Padding<4> unused1;
    RoleId leaderId;
    Padding<4> unused2;
    WireGuildFigures figures;
    Padding<10> unused3;
    uint32_t extra;
    Padding<721> unused4;
    // Four bytes wide here and in the appointment messages, but a single byte in WireGuildMember
    // and in NET_SIS_remote_role_guild_info_change.
    EGuildMemberPos position; ///< The local player's.
};
// The figures take 24 to 54, 10 unused bytes lead to extra at 64, and 721 more after it put
// position at 789, which makes 793 in all.
static_assert(offsetof(NET_SIS_get_role_init_state_guild, figures) == 24 &&
              offsetof(NET_SIS_get_role_init_state_guild, extra) == 64 &&
              sizeof(NET_SIS_get_role_init_state_guild) == 793);

// Carries the same figures without ids or post. They start at 24 here too, after 16 unused bytes.
struct [[gnu::packed]] NET_SIS_synchronize_guild_info : s_net_cmd {
    Padding<16> unused;
    WireGuildFigures figures;
};
static_assert(sizeof(NET_SIS_synchronize_guild_info) == 54);

struct [[gnu::packed]] NET_SIC_upgrede_level : s_net_cmd {
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_upgrede_level) == 12);

struct [[gnu::packed]] NET_SIS_guild_upgrade : s_net_cmd {
    Padding<4> unused;
    // At offset 12, behind the unused bytes, and only one byte wide, hence the odd size of 13.
    uint8_t level;
};
static_assert(sizeof(NET_SIS_guild_upgrade) == 13);

struct [[gnu::packed]] NET_SIC_Guild_donate_fund : s_net_cmd {
    uint8_t kind; ///< 0 junior, 1 middle, 2 senior.
};
static_assert(sizeof(NET_SIC_Guild_donate_fund) == 9);

struct [[gnu::packed]] NET_SIS_Guild_donate_fund : s_net_cmd {
    // A value of result, not a count.
    static constexpr int kAlreadyToday = 190;

    int32_t result;
};
static_assert(sizeof(NET_SIS_Guild_donate_fund) == 12);

struct [[gnu::packed]] NET_SIS_Guild_msg : s_net_cmd {
    int32_t fundsChange;
};
static_assert(sizeof(NET_SIS_Guild_msg) == 12);

struct [[gnu::packed]] NET_SIS_guild_failed_disposal : s_net_cmd {
    int32_t result;
};
static_assert(sizeof(NET_SIS_guild_failed_disposal) == 12);

// A request without a body: the header alone is the whole message.
struct [[gnu::packed]] NET_SIC_get_guild_tenet : s_net_cmd {};

/// The notice follows.
struct [[gnu::packed]] NET_SIS_get_guild_tenet : s_net_cmd {};

/// The notice and one more zero byte follow.
struct [[gnu::packed]] NET_SIC_guild_tenet_change : s_net_cmd {};

/// The notice follows.
struct [[gnu::packed]] NET_SIS_guild_tenet_change_broad : s_net_cmd {
    Padding<4> unused;
};
static_assert(sizeof(NET_SIS_guild_tenet_change_broad) == 12);

/// The symbol text and one more zero byte follow.
struct [[gnu::packed]] NET_SIC_guild_symbol : s_net_cmd {};

/// The symbol text follows.
struct [[gnu::packed]] NET_SIS_guild_symbol_broad : s_net_cmd {
    Padding<4> unused;
};
static_assert(sizeof(NET_SIS_guild_symbol_broad) == 12);

// Its members.

struct [[gnu::packed]] NET_SIC_guild_get_all_member : s_net_cmd {};

// One member without a name; the names are looked up by roleId when the list is read.
struct [[gnu::packed]] WireGuildMember {
    RoleId roleId;
    uint8_t position;
    uint8_t level;
    uint8_t smallExtra;
    uint8_t classType;
    int32_t contribution;
    uint32_t extra;
    Padding<4> unused1;
    uint8_t online;
    Padding<9> unused2;
    uint32_t lastExtra;
    Padding<4> unused3;
};
// Four ids and small fields fill 8 bytes, contribution and extra 8 more, and 4 unused ones put
// online at 20. Nine unused bytes after it lead to lastExtra at 30.
static_assert(offsetof(WireGuildMember, online) == 20 && offsetof(WireGuildMember, lastExtra) == 30 &&
              sizeof(WireGuildMember) == 38);

/// Without an error, an int16_t count and so many WireGuildMembers follow.
struct [[gnu::packed]] NET_SIS_guild_get_all_member : s_net_cmd {
    // Anything but 0 means that the member list is kept as it is and the rest of the message is
    // not read.
    uint32_t error;
};
static_assert(sizeof(NET_SIS_guild_get_all_member) == 12);

/// The new member's name follows.
struct [[gnu::packed]] NET_SIS_guild_join_broad : s_net_cmd {
    RoleId roleId;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIS_guild_join_broad) == 16);

// Sent for the local player as well as for others; the handler tells them apart by roleId.
struct [[gnu::packed]] NET_SIS_remote_role_guild_info_change : s_net_cmd {
    RoleId roleId;
    uint32_t guildId;
    uint8_t position;
};
static_assert(sizeof(NET_SIS_remote_role_guild_info_change) == 17);

struct [[gnu::packed]] NET_SIS_guild_contribution : s_net_cmd {
    RoleId roleId;
    // The new total, not the difference.
    int32_t contribution;
};
static_assert(sizeof(NET_SIS_guild_contribution) == 16);

// Here roleId comes straight after the header, at 8. In the broadcast below 4 unused bytes come
// first and it stands at 12, so the two layouts are not interchangeable.
struct [[gnu::packed]] NET_SIC_guild_appoint : s_net_cmd {
    RoleId roleId;
    EGuildMemberPos position;
};
static_assert(sizeof(NET_SIC_guild_appoint) == 16);

struct [[gnu::packed]] NET_SIS_guild_appoint_broad : s_net_cmd {
    Padding<4> unused;
    RoleId roleId;
    EGuildMemberPos position;
};
static_assert(sizeof(NET_SIS_guild_appoint_broad) == 20);

// Names the role concerned, while the broadcast that follows has no body, which is why its handler
// asks for all members again.
struct [[gnu::packed]] NET_SIC_guild_trunover : s_net_cmd {
    RoleId roleId;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_guild_trunover) == 16);

struct [[gnu::packed]] NET_SIS_guild_trunover_broad : s_net_cmd {};

struct [[gnu::packed]] NET_SIC_guild_kick : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_guild_kick) == 12);

struct [[gnu::packed]] NET_SIS_guild_kick_broad : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_guild_kick_broad) == 12);

struct [[gnu::packed]] NET_SIC_guild_leave : s_net_cmd {};

// The same layout as the expulsion broadcast, but a type of its own, as the two are handled
// differently.
struct [[gnu::packed]] NET_SIS_guild_leave_broad : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_guild_leave_broad) == 12);

// Applications.

struct [[gnu::packed]] NET_SIC_join_guild_recruit : s_net_cmd {
    RoleId roleId;
    uint32_t guildId;
};
static_assert(sizeof(NET_SIC_join_guild_recruit) == 16);

struct [[gnu::packed]] NET_SIS_join_guild_recruit : s_net_cmd {
    // Both constants are values of result.
    static constexpr int kAlreadyMember = 20;
    static constexpr int kAlreadyApplied = 160;

    uint32_t guildId;
    int32_t result;
};
static_assert(sizeof(NET_SIS_join_guild_recruit) == 16);

// Holds a role but no guild, unlike the application itself.
struct [[gnu::packed]] NET_SIC_leave_guild_recruit : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_leave_guild_recruit) == 12);

struct [[gnu::packed]] NET_SIS_leave_guild_recruit : s_net_cmd {
    int32_t result;
};
static_assert(sizeof(NET_SIS_leave_guild_recruit) == 12);

struct [[gnu::packed]] NET_SIC_Modify_ApplyLevel : s_net_cmd {
    int32_t level;
};
static_assert(sizeof(NET_SIC_Modify_ApplyLevel) == 12);

// Returns the level together with the result, with the level first.
struct [[gnu::packed]] NET_SIS_Modify_ApplyLevel : s_net_cmd {
    int32_t level;
    int32_t result;
};
static_assert(sizeof(NET_SIS_Modify_ApplyLevel) == 16);

struct [[gnu::packed]] NET_SIC_query_guild_recruit : s_net_cmd {};

// Level and class take four bytes each here but one each in WireGuildMember, and they come in a
// fixed order of their own, so neither record can be read as the other.
struct [[gnu::packed]] WireGuildApplicant {
    RoleId roleId;
    int32_t level;
    int32_t classType;
    uint32_t online;
};
static_assert(sizeof(WireGuildApplicant) == 16);

struct [[gnu::packed]] NET_SIS_query_guild_recruit : s_net_cmd {
    // At offset 8; the records of 16 bytes each begin at 12, so 3 applicants make a message of 60
    // bytes.
    uint32_t count; ///< So many WireGuildApplicants follow.
};
static_assert(sizeof(NET_SIS_query_guild_recruit) == 12);

struct [[gnu::packed]] NET_SIC_agree_join : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_agree_join) == 12);

// Repeats the applicant's role beside the result, so the answer can be matched to one applicant.
// The answer to a refusal has the role alone.
struct [[gnu::packed]] NET_SIS_agree_join : s_net_cmd {
    RoleId roleId;
    int32_t result;
};
static_assert(sizeof(NET_SIS_agree_join) == 16);

struct [[gnu::packed]] NET_SIC_noagree_join : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_noagree_join) == 12);

struct [[gnu::packed]] NET_SIS_noagree_join : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIS_noagree_join) == 12);

// Invitations.

struct [[gnu::packed]] NET_SIC_guild_join_request : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_guild_join_request) == 12);

// Both ids have to be kept until the player decides, because the reply sends them back.
struct [[gnu::packed]] NET_SIS_guild_join_request : s_net_cmd {
    RoleId inviterId;
    uint32_t guildId;
};
static_assert(sizeof(NET_SIS_guild_join_request) == 16);

/// The other way round from the answers to every other invitation.
enum class GuildAnswer : uint32_t { Accept = 0, Refuse = 1 };

// The answer comes first, which moves inviterId to 12 and guildId to 16, each 4 bytes further than
// in the invitation.
struct [[gnu::packed]] NET_SIC_guild_join_request_result : s_net_cmd {
    GuildAnswer answer;
    RoleId inviterId;
    uint32_t guildId;
};
static_assert(sizeof(NET_SIC_guild_join_request_result) == 20);

struct [[gnu::packed]] NET_SIS_guild_join_request_result : s_net_cmd {
    int32_t result;
};
static_assert(sizeof(NET_SIS_guild_join_request_result) == 12);

// The castle.

struct [[gnu::packed]] NET_SIC_get_SBK_data : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_get_SBK_data : s_net_cmd {
    /// The holding guild's, then five roles'.
    WireArray<uint32_t, guildSBKAttackData::kCount> ids;
};
// Six ids of 4 bytes, one guild and five roles, after the 8 bytes of the header.
static_assert(sizeof(NET_SIS_get_SBK_data) == 32);

struct [[gnu::packed]] NET_SIC_sign_up_attack : s_net_cmd {};

// Holds a result only, as does the reward answer below; neither repeats what was asked for.
struct [[gnu::packed]] NET_SIS_sign_up_attack : s_net_cmd {
    uint32_t result;
};
static_assert(sizeof(NET_SIS_sign_up_attack) == 12);

struct [[gnu::packed]] NET_SIC_get_SBK_reward : s_net_cmd {};

struct [[gnu::packed]] NET_SIS_get_SBK_reward : s_net_cmd {
    uint32_t result;
};
static_assert(sizeof(NET_SIS_get_SBK_reward) == 12);
