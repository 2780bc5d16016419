// The stand-in's guilds. There is one to begin with, whose leader invites its new friends; the player can found
// another.
#pragma once

#include "foundation/Connection.h"
#include "foundation/net/InitialState.h"
#include "server/Answers.h"
#include "social/guild/GuildMessages.h"
#include "world/roles/names/NameMessages.h"

#include <map>

class SampleWorld;

struct SampleGuild {
    uint32_t id = 0;
    std::string name;
    std::string notice;
    int level = 1;
    int funds = 0;
    std::map<RoleId, EGuildMemberPos> members;

    RoleId leaderId() const;
};

class GuildAnswers : public Answers {
public:
    /// 听雨楼, which 云中鹤 leads with 柳轻烟.
    static constexpr uint32_t kFirstGuildId = 7001;
    static constexpr RoleId kFirstLeader = 101;
    static constexpr RoleId kFirstViceLeader = 131;

    explicit GuildAnswers(StandInServer& server);

    /// Null for a role that is in none.
    SampleGuild* guildOf(RoleId id);
    /// Has a member invite the player.
    void inviteFrom(RoleId inviterId);
    void admit(SampleGuild& guild, RoleId id, EGuildMemberPos position = EGuildMemberPos::Member);

    /// By id. A role that is listed here before it enters the world enters as a member.
    std::map<uint32_t, SampleGuild> guilds;

private:
    SampleWorld& world() const;
    SampleGuild* own();
    static WireGuildFigures figuresOf(const SampleGuild& guild);
    void markRoles();
    void onBefriended(RoleId id);

    void onName(const NET_SIC_get_guild_name& request);
    void onList(const NET_SIC_get_all_guild_info& request);
    void onState(const NET_SIC_get_role_init_state& request);
    void onMembers(const NET_SIC_guild_get_all_member& request);
    void onGetNotice(const NET_SIC_get_guild_tenet& request);
    void onSetNotice(const NET_SIC_guild_tenet_change& request, MessageReader& tail);
    void onCreate(const NET_SIC_guild_create& request, MessageReader& tail);
    void onApply(const NET_SIC_join_guild_recruit& request);
    void onInvite(const NET_SIC_guild_join_request& request);
    void onInviteReply(const NET_SIC_guild_join_request_result& request);
    void onAppoint(const NET_SIC_guild_appoint& request);
    void onHandOver(const NET_SIC_guild_trunover& request);
    void onKick(const NET_SIC_guild_kick& request);
    void onLeave(const NET_SIC_guild_leave& request);

    ScopedConnection entered_;
    ScopedConnection befriended_;
};
