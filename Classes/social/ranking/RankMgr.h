// The server's ranking lists: fetched once a stay in the world, with the names of their roles and guilds, and the
// first place of each list that the ranking window shows.
#pragma once

#include "foundation/Connection.h"
#include "foundation/net/MessageHandlers.h"
#include "social/ranking/RankMessages.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// The ranking window's tabs, each a list.
enum RankTab : int { kRankLevel, kRankJustice, kRankLadder, kRankGuild, kRankTabCount };

struct LevelTopten {
    std::string name;
    std::string guildName;
    int classType = 0;
    int level = 0;
    RoleId roleId = kNoId;
    uint32_t guildId = kNoId;
};

struct sBattleTopten {
    std::string name;
    RoleId roleId = kNoId;
    int classType = 0;
    uint32_t equipScore = 0;
    int level = 0;
};

/// The ladder's entries put the name last.
struct sTianTiTopten {
    RoleId roleId = kNoId;
    int level = 0;
    int classType = 0;
    uint32_t ladderScore = 0;
    std::string name;
};

struct GuildTopten {
    std::string guildName;
    std::string leaderName;
    int guildLevel = 0;
    int memberCount = 0;
    uint32_t guildId = kNoId;
    RoleId leaderId = kNoId;
};

/// The charm, master and reach lists keep their values as they came; nothing shows them.
struct sBeauTopten {
    std::string name;
    RoleId roleId = kNoId;
    uint32_t valueA = 0;
    uint32_t valueB = 0;
    uint8_t valueC = 0;
};

struct sMasterTopten {
    std::string name;
    RoleId roleId = kNoId;
    uint32_t valueA = 0;
    uint32_t valueB = 0;
    uint32_t valueC = 0;
    uint8_t valueD = 0;
};

struct sReachTopten {
    std::string name;
    uint32_t valueA = 0;
    RoleId roleId = kNoId;
    uint32_t valueB = 0;
    uint32_t valueC = 0;
    uint32_t valueD = 0;
    uint8_t valueE = 0;
};

/// The role in the first place of a list. The guild list's leader has the member count for a class and the guild's
/// level for a level.
struct RankFirstPlace {
    static constexpr uint8_t kSexUnknown = 255;

    RoleId roleId = kNoId;
    int classType = 0;
    uint32_t level = kNoId;
    uint8_t sex = kSexUnknown;
    std::string name;
};

class RankMgr {
public:
    static RankMgr* getInstance();

    /// Registers the handlers for the life of the process.
    RankMgr();

    /// Empties the lists, so that the next stay in the world fetches them again. The first places stay.
    void Destroy();

    // Each asks only while its list is empty.
    void sendLvlTopten();
    void sendBattleTopten();
    void sendTanTiTopten();
    void sendGuildTopten();
    void sendBeautifulTopten();
    void sendMasterTopten();
    void sendReachTopten();
    /// Also asks for the tab's list.
    void sendTopten(RankTab tab);
    static void sendRoleBySex(RoleId roleId);

    // Each copies the entry and tells whether there is one.
    bool get_levelsRankDate(int index, LevelTopten& out) const;
    bool get_battleRankDate(int index, sBattleTopten& out) const;
    bool get_tiantiRankDate(int index, sTianTiTopten& out) const;
    bool get_guildRankDate(int index, GuildTopten& out) const;

    /// The local player's place from 1, or -1 when it is not listed or for a tab that is not one; 0 without a player.
    int get_LocalToRank(int tab) const;
    /// Null for a tab that is not one.
    const RankFirstPlace* firstPlace(int tab) const;

    const std::vector<sBeauTopten>& charmList() const { return charm_; }
    const std::vector<sMasterTopten>& masterList() const { return masters_; }
    const std::vector<sReachTopten>& reachList() const { return reach_; }

private:
    using Places = std::map<uint32_t, size_t>;

    unsigned onLvlTopten(const NET_SIS_get_level_rank& msg, MessageReader& tail);
    unsigned onBattleTopten(const NET_SIS_get_justice_rank& msg, MessageReader& tail);
    unsigned onTianTiTopten(const NET_SIS_get_1v1_rank& msg, MessageReader& tail);
    unsigned onGuildTopten(const NET_SIS_get_guild_rank& msg, MessageReader& tail);
    unsigned onBeautifulTopten(const NET_SIS_get_meili_rank& msg, MessageReader& tail);
    unsigned onMasterTopten(const NET_SIS_get_master_rank& msg, MessageReader& tail);
    unsigned onReachTopten(const NET_SIS_get_reach_rank& msg, MessageReader& tail);
    unsigned onRoleBySex(const NET_SIS_get_role_sex& msg);
    unsigned onTianTiError(const NET_SIS_get_1v1_rank_result& msg);
    void onGetMemberName(RoleId roleId, const std::string& name);
    void onGetGuildName(uint32_t guildId, const std::string& name);

    void setFirstPlace(RankTab tab, RoleId roleId, int classType, uint32_t level, const std::string& name);

    std::vector<LevelTopten> levels_;
    std::vector<sBattleTopten> justice_;
    std::vector<sTianTiTopten> ladder_;
    std::vector<GuildTopten> guilds_;
    std::vector<sBeauTopten> charm_;
    std::vector<sMasterTopten> masters_;
    std::vector<sReachTopten> reach_;

    // The places of the roles, leaders and guilds whose names may come later. A guild may be in many places.
    Places levelRoles_;
    std::multimap<uint32_t, size_t> levelGuilds_;
    Places justiceRoles_;
    Places ladderRoles_;
    Places guildLeaders_;
    std::multimap<uint32_t, size_t> guildGuilds_;
    Places charmRoles_;
    Places masterRoles_;
    Places reachRoles_;

    std::array<RankFirstPlace, kRankTabCount> firstPlaces_;

    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
    ScopedConnection guildNameArrived_;
};
