// What the client knows of guilds, their members and those who want to join.
#pragma once

#include "foundation/GameTypes.h"

#include <array>
#include <string>

enum class EGuildMemberPos : int32_t {
    Unknown = -1,
    Member = 0,
    Leader = 1,
    ViceLeader = 2,
    FirstOfficer = 3,
    SecondOfficer = 4,
    ThirdOfficer = 5,
};

/// The leader and the vice-leader decide who joins.
constexpr bool runsGuild(EGuildMemberPos position) {
    return position == EGuildMemberPos::Leader || position == EGuildMemberPos::ViceLeader;
}

/// The local player's guild. Here "no guild" is the id 0, whereas on a role it is kNoId.
struct sGuildDesc {
    uint32_t guildId = 0;
    RoleId leaderId = 0;
    std::string name;
    std::string leaderName;
    int level = 0;    ///< -1 from entering the world until the server has described a guild.
    int standing = 0; ///< The second number of the information page.
    int funds = 0;
    int memberCount = 0;
    int memberLimit = 0;
    uint32_t extra = 0;
};

/// A member of the local player's guild. The extras are kept from the server's record and never shown.
struct GuildMemberInfo {
    RoleId roleId = 0;
    std::string name;
    EGuildMemberPos position = EGuildMemberPos::Unknown;
    int classType = 0;
    int level = 0;
    int contribution = 0;
    int smallExtra = 0;
    bool online = false;
    uint32_t extra = 0;
    /// This and the fight power are 0 unless the member was in view when the list arrived.
    int vipLevel = 0;
    int fightPower = 0;
    uint32_t lastExtra = 0;
};

/// A player who has asked to join.
struct guildRecrguitInfo {
    std::string name;
    RoleId roleId = 0;
    int level = 0;
    int classType = 0;
    bool online = false;
    int vipLevel = 0;
};

/// One of the server's guilds.
struct GuildInfo {
    uint32_t guildId = 0;
    std::string name;
    std::string leaderName;
    std::string symbol; ///< Empty until it has been asked for.
    int memberCount = 0;
    int memberLimit = 0;
    int level = 0;
    int listNumber = 0; ///< The fourth column of the guild list.
    bool applied = false;
    int extra = 0;
};

/// Who holds the castle: its guild, then five roles that come with it, each with its name.
struct guildSBKAttackData {
    static constexpr int kCount = 6;
    /// The index of the guild; the roles follow it.
    static constexpr int kOwner = 0;

    std::array<uint32_t, kCount> ids{};
    std::array<std::string, kCount> names;
};
