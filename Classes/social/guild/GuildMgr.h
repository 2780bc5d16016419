// Everything that the client knows about guilds, and every request about them.
#pragma once

#include "foundation/net/MessageHandlers.h"
#include "social/guild/GuildMessages.h"
#include "social/guild/GuildRecords.h"

#include <set>
#include <string>
#include <vector>

enum class GuildPage;

class GuildMgr {
public:
    static GuildMgr* getInstance();

    GuildMgr();

    void init();
    /// Leaves nothing for the next role.
    void destroy();

    // What is known. A search that finds nothing gives an empty record.

    /// The largest first.
    const std::vector<GuildInfo>& getAllGuilds() const { return guilds_; }
    /// Appends the guilds to which the local player has applied.
    void getStateAskFor(std::vector<GuildInfo>& out) const;
    GuildInfo findGuildDate(uint32_t guildId) const;

    bool hasGuild() const { return own_.guildId != 0; }
    const sGuildDesc& ownGuild() const { return own_; }
    const std::string& notice() const { return notice_; }
    const std::string& symbol() const { return symbol_; }
    /// The level that a player needs to apply.
    int joinLevel() const { return joinLevel_; }
    const std::vector<guildRecrguitInfo>& joinRequests() const { return joinRequests_; }

    const std::vector<GuildMemberInfo>& members() const { return members_; }
    GuildMemberInfo findGuildMember(RoleId roleId) const;
    GuildMemberInfo getLocalPlayerInfo() const;
    /// The local player's entry as the last member list had it.
    const GuildMemberInfo& localMember() const { return localMember_; }
    /// The first member who holds a post, or kNoId.
    RoleId get_Member(EGuildMemberPos position) const;
    static std::string getPosStrByIndex(EGuildMemberPos position);

    // Requests: GuildRequests.cpp.

    void sendAllGuildRequest(bool flag);
    void sendGuildSymbol(uint32_t guildId);
    void sendLocalGuildSymbol() { sendGuildSymbol(own_.guildId); }
    void sendJoinGuild(uint32_t guildId);
    /// Withdraws the local player's applications.
    void sendCancelGuild();
    void sendCreateGuild(const std::string& name);
    void sendLeaveGuild();
    void sendUpgradeGuild();
    /// The funds that a guild of that level needs to rise by one.
    static int upgradeCost(int level);
    void sendGuildDonate(int kind);
    /// Changes the symbol text.
    void sendGuildBring(const std::string& text);
    /// Changes the notice.
    void sendModifyGuild(const std::string& text);
    void sendModifyLevel(int level);

    void sendWantJoinList();
    void sendSomebodyJoin(RoleId roleId);
    void sendSomebodyRefuse(RoleId roleId);
    void sendWelcomeSomeOne(RoleId roleId);
    void sendAcceptSomeonesWelcome(RoleId inviterId, uint32_t guildId);
    // The buttons of an invitation's box.
    void onAcceptSomeoneWelcom(RoleId inviterId, uint32_t guildId) { sendAcceptSomeonesWelcome(inviterId, guildId); }
    void onRefuseSomeoneWelcom(RoleId inviterId, uint32_t guildId);

    void sendGuildFire(RoleId roleId);
    void sendGuildAppoint(RoleId roleId, EGuildMemberPos position);
    /// Takes a member's post away.
    void sendGuildDismiss(RoleId roleId);
    /// Asks the player whether to hand the guild over, and then calls confirmTrunover().
    void sendTrunover(RoleId roleId, const std::string& name);
    void confirmTrunover(RoleId roleId);

    // The castle: GuildSiege.cpp.

    const std::vector<GuildInfo>& siegeSignUps() const { return siegeSignUps_; }
    const guildSBKAttackData& castle() const { return castle_; }
    void sendSBKDataRequest();
    /// 0 before the server has said, kNoId after destroy().
    uint32_t getSBKGuildId() const;
    /// Asks the player, and then calls confirmApplySBKAttack().
    void sendApplyAttackSBK();
    void confirmApplySBKAttack();
    void sendGetSBKReward();

private:
    // GuildMgr.cpp: names, the list of guilds, and the own guild's description.
    const GuildMemberInfo* findMember(RoleId roleId) const;
    guildRecrguitInfo* findJoinRequest(RoleId roleId);
    static std::string readGuildText(MessageReader& tail);
    static void showWindowPage(GuildPage page);
    void refreshThrottled();
    void takeFigures(const WireGuildFigures& figures);
    void forgetOwnGuild();
    void onGetName(RoleId roleId, const std::string& name);
    void onGetGuildName(uint32_t guildId, const std::string& name);
    unsigned onServerFretchAllGuild(const NET_SIS_get_all_guild_info& msg, MessageReader& tail);
    unsigned onServerGuildSymbol(const NET_SIS_get_guild_symbol& msg, MessageReader& tail);
    unsigned onInitLocalGuild(const NET_SIS_get_role_init_state_guild& msg);
    unsigned onGuildUpgrade(const NET_SIS_guild_upgrade& msg);
    unsigned onGuildUpdate(const NET_SIS_synchronize_guild_info& msg);
    unsigned onGuildModify(const NET_SIS_guild_tenet_change_broad& msg, MessageReader& tail);
    unsigned onGetGuildTenet(const NET_SIS_get_guild_tenet& msg, MessageReader& tail);
    unsigned onGuildBring(const NET_SIS_guild_symbol_broad& msg, MessageReader& tail);
    unsigned onGuildDonate(const NET_SIS_Guild_donate_fund& msg);
    unsigned onGuildMoneyChanged(const NET_SIS_Guild_msg& msg);
    unsigned onGuildFailedDisposal(const NET_SIS_guild_failed_disposal& msg);

    // GuildMembers.cpp
    void leaveOwnGuild();
    unsigned onGetGuildMember(const NET_SIS_guild_get_all_member& msg, MessageReader& tail);
    unsigned onLeaveGuild(const NET_SIS_guild_leave_broad& msg);
    unsigned onGuildFire(const NET_SIS_guild_kick_broad& msg);
    unsigned onGuildMemberModify(const NET_SIS_guild_appoint_broad& msg);
    unsigned onGuildContributionChanged(const NET_SIS_guild_contribution& msg);
    unsigned onRemoteGuildChanged(const NET_SIS_remote_role_guild_info_change& msg);
    unsigned onGuildTurnover(const NET_SIS_guild_trunover_broad& msg);
    unsigned onGuildNewPlayerJoinToAll(const NET_SIS_guild_join_broad& msg, MessageReader& tail);

    // GuildRecruiting.cpp
    bool removeJoinRequest(RoleId roleId);
    unsigned onServerJoinGuildRecruit(const NET_SIS_join_guild_recruit& msg);
    unsigned onServerLeaveGuildRecruit(const NET_SIS_leave_guild_recruit& msg);
    unsigned onJoinLevelModify(const NET_SIS_Modify_ApplyLevel& msg);
    unsigned onWantJoinList(const NET_SIS_query_guild_recruit& msg, MessageReader& tail);
    unsigned onNewMemberJoin(const NET_SIS_agree_join& msg);
    unsigned onGuildDisAgreeJoin(const NET_SIS_noagree_join& msg);
    unsigned onGetSomeoneWelcome(const NET_SIS_guild_join_request& msg);
    unsigned onGetAcceptWelcomeFeedback(const NET_SIS_guild_join_request_result& msg);

    // GuildSiege.cpp
    void registerSiegeHandlers();
    void resetCastle();
    void nameCastleRole(RoleId roleId, const std::string& name);
    void nameCastleOwner(uint32_t guildId, const std::string& name);
    unsigned onGetSBKOwnerData(const NET_SIS_get_SBK_data& msg);
    unsigned onApplySBKAttack(const NET_SIS_sign_up_attack& msg);
    unsigned onGetSBKReward(const NET_SIS_get_SBK_reward& msg);

    std::vector<GuildInfo> guilds_;
    sGuildDesc own_;
    GuildMemberInfo localMember_;
    std::vector<GuildMemberInfo> members_;
    std::vector<guildRecrguitInfo> joinRequests_;
    std::string notice_;
    std::string symbol_;
    int joinLevel_ = 0;
    uint32_t lastRefreshMilliseconds_ = 0;
    std::vector<GuildInfo> siegeSignUps_;
    guildSBKAttackData castle_;
    /// The members whose names have yet to arrive.
    std::set<RoleId> awaitedNames_;

    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
    ScopedConnection guildNameArrived_;
};
