// The stand-in's guilds. There is one to begin with, whose leader invites its new friends; the player can found
// another.
#pragma once

#include "foundation/Connection.h"
#include "foundation/net/InitialState.h"
#include "server/Answers.h"
#include "social/guild/GuildMessages.h"
#include "world/roles/names/NameMessages.h"

#include <map>
#include <set>

class SampleWorld;

/// A member who is on no map, and so offline: what the member list says of one.
struct AbsentMember {
    int roleClass = 1;
    int level = 1;
    int contribution = 0;
};

/// A player who has asked to join.
struct SampleApplicant {
    RoleId id = 0;
    int level = 1;
    int roleClass = 1;
    bool online = false;
};

struct SampleGuild {
    uint32_t id = 0;
    std::string name;
    std::string notice;
    int level = 1;
    int funds = 0;
    std::map<RoleId, EGuildMemberPos> members;
    /// What the list says of a guild whose members are not listed here: so many, under a leader of that name.
    int listedMembers = 0;
    std::string listedLeader;
    int listNumber = 0;
    bool signedUpForSiege = false;
    int joinLevel = 0;
    bool donatedToday = false;
    std::map<RoleId, AbsentMember> absent;
    std::vector<SampleApplicant> applicants;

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
    /// The guild that holds the castle.
    uint32_t castleOwner = kCastleGuildId;
    /// What claiming the castle's reward gives.
    static constexpr ItemTypeId kCastleReward = 1310001;
    static constexpr uint32_t kCastleGuildId = 7002;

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
    void onWithdraw(const NET_SIC_leave_guild_recruit& request);
    void onApplicants(const NET_SIC_query_guild_recruit& request);
    void onAgree(const NET_SIC_agree_join& request);
    void onRefuse(const NET_SIC_noagree_join& request);
    void onJoinLevel(const NET_SIC_Modify_ApplyLevel& request);
    void onDonate(const NET_SIC_Guild_donate_fund& request);
    void onUpgrade(const NET_SIC_upgrede_level& request);
    void onCastle(const NET_SIC_get_SBK_data& request);
    void onSignUp(const NET_SIC_sign_up_attack& request);
    void onReward(const NET_SIC_get_SBK_reward& request);

    /// The sample tables' guilds, members and applicants, the first time that the world is entered.
    void loadTables();
    bool tablesLoaded_ = false;

    ScopedConnection entered_;
    ScopedConnection befriended_;
};
