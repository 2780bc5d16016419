/*
 * Asks the server for ranking lists, stores the replies and fills in names as they arrive. A
 * request goes out while its list is empty; the reply handler replaces the list together with its
 * maps from role or guild id to place, so list and maps must change together. For the level,
 * justice, ladder and guild lists the handler then records the first entry, asks for that role's
 * sex and tells the ranking window. Names that NameMgr2 lacked come later through its two signals,
 * which find the record by id, fill it and tell the window.
 */
#include "social/ranking/RankMgr.h"

#include "foundation/EngineNames.h"
#include "social/ranking/RankUi.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

namespace {

// Drops the query's answer: the callers note the role's place whether or not the name is known
// yet.
std::string cachedRoleName(RoleId id) {
    std::string name;
    NameMgr2::getInstance()->queryName(id, name);
    return name;
}

/// Empty when the name has yet to arrive.
bool cachedGuildName(uint32_t id, std::string& name) {
    // On false the caller notes the guild's place, so that onGetGuildName can fill the record
    // later.
    return NameMgr2::getInstance()->queryGuildName(id, name);
}

/// To the server, a negative count is an empty list.
/// The entries are packed, so their fields may lie at any address: a key is copied (`+entry.roleId`) before a
/// container takes it by reference.
template <class Entry>
std::vector<Entry> readEntries(MessageReader& tail, int32_t count) {
    return tail.readList<Entry>(std::max(count, 0));
}

template <class Record>
bool copyEntry(const std::vector<Record>& list, int index, Record& out) {
    // std::ssize is signed, so a negative index is not turned into a huge unsigned one. With 3
    // entries, 0 to 2 are copied; -1 and 3 give false and leave out untouched.
    if (index < 0 || index >= std::ssize(list))
        return false;
    out = list[index];
    return true;
}

template <class Message>
void askWhileEmpty(const auto& list) {
    // An empty reply leaves the list empty, so the next call asks again, as does a call made
    // before the reply has come.
    if (list.empty())
        sendMessage(Message{});
}

/// The record at a place that a map gave, if it is still the one of that id.
template <class Record, class Id>
Record* recordAt(std::vector<Record>& list, size_t place, Id Record::*id, uint32_t expected) {
    // The bounds test must come first, as the id is read from the list itself. The id test then
    // rejects a place that now belongs to another record.
    return place < list.size() && list[place].*id == expected ? &list[place] : nullptr;
}

} // namespace

RankMgr* RankMgr::getInstance() {
    return &singleton<RankMgr>();
}

RankMgr::RankMgr()
    : nameArrived_(NameMgr2::getInstance()->nameArrived.connect(this, &RankMgr::onGetMemberName)),
      guildNameArrived_(NameMgr2::getInstance()->guildNameArrived.connect(this, &RankMgr::onGetGuildName)) {
    // A new list needs its handler added here as well, or its replies go unhandled.
    handlers_.add(this, &RankMgr::onLvlTopten, &RankMgr::onBattleTopten, &RankMgr::onTianTiTopten,
                  &RankMgr::onGuildTopten, &RankMgr::onBeautifulTopten, &RankMgr::onMasterTopten,
                  &RankMgr::onReachTopten, &RankMgr::onRoleBySex, &RankMgr::onTianTiError);
}

void RankMgr::Destroy() {
    levels_.clear();
    justice_.clear();
    ladder_.clear();
    guilds_.clear();
    charm_.clear();
    masters_.clear();
    reach_.clear();
    // The two guild maps are multimaps, so they are cleared apart from this loop. A role map left
    // filled would make get_LocalToRank report a place in a list that is gone.
    for (Places* places :
         {&levelRoles_, &justiceRoles_, &ladderRoles_, &guildLeaders_, &charmRoles_, &masterRoles_, &reachRoles_})
        places->clear();
    levelGuilds_.clear();
    guildGuilds_.clear();
}

void RankMgr::sendLvlTopten() {
    askWhileEmpty<NET_SIC_get_level_rank>(levels_);
}

void RankMgr::sendBattleTopten() {
    askWhileEmpty<NET_SIC_get_justice_rank>(justice_);
}

void RankMgr::sendTanTiTopten() {
    askWhileEmpty<NET_SIC_get_1v1_rank>(ladder_);
}

void RankMgr::sendGuildTopten() {
    askWhileEmpty<NET_SIC_get_guild_rank>(guilds_);
}

void RankMgr::sendBeautifulTopten() {
    askWhileEmpty<NET_SIC_get_meili_rank>(charm_);
}

void RankMgr::sendMasterTopten() {
    askWhileEmpty<NET_SIC_get_master_rank>(masters_);
}

void RankMgr::sendReachTopten() {
    askWhileEmpty<NET_SIC_get_reach_rank>(reach_);
}

// The charm, master and reach lists have no tab, so they are asked for through their own methods.
void RankMgr::sendTopten(RankTab tab) {
    switch (tab) {
    case kRankLevel:
        return sendLvlTopten();
    case kRankJustice:
        return sendBattleTopten();
    case kRankLadder:
        return sendTanTiTopten();
    case kRankGuild:
        return sendGuildTopten();
    default:
        return;
    }
}

// The answer arrives in onRoleBySex, which matches it to the first places by role id.
void RankMgr::sendRoleBySex(RoleId roleId) {
    sendMessage(NET_SIC_get_role_sex{.roleId = roleId});
}

bool RankMgr::get_levelsRankDate(int index, LevelTopten& out) const {
    return copyEntry(levels_, index, out);
}

bool RankMgr::get_battleRankDate(int index, sBattleTopten& out) const {
    return copyEntry(justice_, index, out);
}

bool RankMgr::get_tiantiRankDate(int index, sTianTiTopten& out) const {
    return copyEntry(ladder_, index, out);
}

bool RankMgr::get_guildRankDate(int index, GuildTopten& out) const {
    return copyEntry(guilds_, index, out);
}

int RankMgr::get_LocalToRank(int tab) const {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return 0;
    // Places are stored from 0 and ranks count from 1, so a stored 0 gives 1. The -1 for an
    // unlisted role cannot be mistaken for a rank.
    const auto placeIn = [id = player->getId()](const Places& places) {
        const auto found = places.find(id);
        return found == places.end() ? -1 : static_cast<int>(found->second) + 1;
    };
    switch (tab) {
    case kRankLevel:
        return placeIn(levelRoles_);
    case kRankJustice:
        return placeIn(justiceRoles_);
    case kRankLadder:
        return placeIn(ladderRoles_);
    case kRankGuild: {
        // Searches by guild and not by leader, so a member who does not lead the guild gets its
        // place too. A guild at index 2 gives 3.
        const auto guild = std::ranges::find(guilds_, player->getGuildId(), &GuildTopten::guildId);
        return guild == guilds_.end() ? -1 : static_cast<int>(guild - guilds_.begin()) + 1;
    }
    default:
        return -1;
    }
}

// Points into the manager's own array, so what the caller sees through it changes with later
// replies and names.
const RankFirstPlace* RankMgr::firstPlace(int tab) const {
    return tab >= 0 && tab < kRankTabCount ? &firstPlaces_[tab] : nullptr;
}

// The name may still be empty here; onGetMemberName fills it in. The list replies carry no sex, so
// it is asked for separately each time a first place is set.
void RankMgr::setFirstPlace(RankTab tab, RoleId roleId, int classType, uint32_t level, const std::string& name) {
    RankFirstPlace& first = firstPlaces_[tab];
    first.roleId = roleId;
    first.classType = classType;
    first.level = level;
    first.name = name;
    sendRoleBySex(roleId);
}

// The lists.

unsigned RankMgr::onLvlTopten(const NET_SIS_get_level_rank& msg, MessageReader& tail) {
    const auto entries = readEntries<WireLevelRank>(tail, msg.count);
    // Leaves before anything is cleared, so a reply that fails to read keeps the former list and
    // its maps in step.
    if (!tail.ok())
        return 0;
    levels_.clear();
    levelRoles_.clear();
    levelGuilds_.clear();
    for (const WireLevelRank& entry : entries) {
        // Taken before the push, so it is the index that the record is about to get.
        const size_t place = levels_.size();
        LevelTopten record{.name = cachedRoleName(entry.roleId),
                           .classType = entry.classType,
                           .level = entry.level,
                           .roleId = entry.roleId,
                           .guildId = entry.guildId};
        // Noted even when the name is known, because get_LocalToRank reads the player's rank from
        // this map. A role listed twice keeps its last place.
        levelRoles_[+entry.roleId] = place;
        // Several roles may share a guild, hence the multimap: if places 0 and 4 both belong to
        // guild 7, both are noted and one arriving name fills both.
        if (!cachedGuildName(entry.guildId, record.guildName))
            levelGuilds_.emplace(+entry.guildId, place);
        levels_.push_back(std::move(record));
    }
    // An empty list has no front to read. The former first place then stays, but the window is
    // still told below, so that it drops its old rows.
    if (!levels_.empty()) {
        const LevelTopten& first = levels_.front();
        setFirstPlace(kRankLevel, first.roleId, first.classType, first.level, first.name);
    }
    // Comes after the list, maps and first place are complete, since the window reads them back
    // through the getters.
    notifyUi(&RankUi::updateData, kRankLevel);
    return 0;
}

unsigned RankMgr::onBattleTopten(const NET_SIS_get_justice_rank& msg, MessageReader& tail) {
    const auto entries = readEntries<WireJusticeRank>(tail, msg.count);
    if (!tail.ok())
        return 0;
    justice_.clear();
    justiceRoles_.clear();
    for (const WireJusticeRank& entry : entries) {
        // Must run before the push, while size() is still the index of the new record.
        justiceRoles_[+entry.roleId] = justice_.size();
        justice_.push_back({.name = cachedRoleName(entry.roleId),
                            .roleId = entry.roleId,
                            .classType = entry.classType,
                            .equipScore = entry.equipScore,
                            .level = entry.level});
    }
    if (!justice_.empty()) {
        const sBattleTopten& first = justice_.front();
        setFirstPlace(kRankJustice, first.roleId, first.classType, first.level, first.name);
    }
    notifyUi(&RankUi::updateData, kRankJustice);
    return 0;
}

unsigned RankMgr::onTianTiTopten(const NET_SIS_get_1v1_rank& msg, MessageReader& tail) {
    const auto entries = readEntries<WireLadderRank>(tail, msg.count);
    if (!tail.ok())
        return 0;
    ladder_.clear();
    ladderRoles_.clear();
    for (const WireLadderRank& entry : entries) {
        ladderRoles_[+entry.roleId] = ladder_.size();
        // Designated initialisers have to follow the order in which the struct declares its
        // fields, so the name comes last here.
        ladder_.push_back({.roleId = entry.roleId,
                           .level = entry.level,
                           .classType = entry.classType,
                           .ladderScore = entry.ladderScore,
                           .name = cachedRoleName(entry.roleId)});
    }
    if (!ladder_.empty()) {
        const sTianTiTopten& first = ladder_.front();
        setFirstPlace(kRankLadder, first.roleId, first.classType, first.level, first.name);
    }
    notifyUi(&RankUi::updateData, kRankLadder);
    return 0;
}

unsigned RankMgr::onGuildTopten(const NET_SIS_get_guild_rank& msg, MessageReader& tail) {
    const auto entries = readEntries<WireGuildRank>(tail, msg.count);
    if (!tail.ok())
        return 0;
    guilds_.clear();
    guildLeaders_.clear();
    guildGuilds_.clear();
    for (const WireGuildRank& entry : entries) {
        const size_t place = guilds_.size();
        GuildTopten record{.leaderName = cachedRoleName(entry.leaderId),
                           .guildLevel = entry.guildLevel,
                           .memberCount = entry.memberCount,
                           .guildId = entry.guildId,
                           .leaderId = entry.leaderId};
        // This map serves the leaders' names; the guild tab's rank is found through the guild id
        // instead.
        guildLeaders_[+entry.leaderId] = place;
        if (!cachedGuildName(entry.guildId, record.guildName))
            guildGuilds_.emplace(+entry.guildId, place);
        guilds_.push_back(std::move(record));
    }
    if (!guilds_.empty()) {
        const GuildTopten& first = guilds_.front();
        // The leader stands as the role of this first place, so that a later name or sex finds the
        // guild tab by the same id test as the other tabs.
        setFirstPlace(kRankGuild, first.leaderId, first.memberCount, first.guildLevel, first.leaderName);
    }
    notifyUi(&RankUi::updateData, kRankGuild);
    return 0;
}

unsigned RankMgr::onBeautifulTopten(const NET_SIS_get_meili_rank& msg, MessageReader& tail) {
    const auto entries = readEntries<WireCharmRank>(tail, msg.count);
    if (!tail.ok())
        return 0;
    charm_.clear();
    charmRoles_.clear();
    for (const WireCharmRank& entry : entries) {
        charmRoles_[+entry.roleId] = charm_.size();
        // The values are matched by position, so their order must follow the fields of
        // sBeauTopten.
        charm_.push_back({cachedRoleName(entry.roleId), entry.roleId, entry.valueA, entry.valueB, entry.valueC});
    }
    // This list has no tab, so no first place is set and the window is not told.
    return 0;
}

unsigned RankMgr::onMasterTopten(const NET_SIS_get_master_rank& msg, MessageReader& tail) {
    const auto entries = readEntries<WireMasterRank>(tail, msg.count);
    if (!tail.ok())
        return 0;
    masters_.clear();
    masterRoles_.clear();
    for (const WireMasterRank& entry : entries) {
        // The query is made directly, as its answer is needed below and cachedRoleName drops it.
        std::string name;
        // Only the roles whose names are yet to come need their places.
        if (!NameMgr2::getInstance()->queryName(entry.roleId, name))
            masterRoles_[+entry.roleId] = masters_.size();
        masters_.push_back({name, entry.roleId, entry.valueA, entry.valueB, entry.valueC, entry.valueD});
    }
    return 0;
}

unsigned RankMgr::onReachTopten(const NET_SIS_get_reach_rank& msg, MessageReader& tail) {
    const auto entries = readEntries<WireReachRank>(tail, msg.count);
    if (!tail.ok())
        return 0;
    reach_.clear();
    reachRoles_.clear();
    for (const WireReachRank& entry : entries) {
        reachRoles_[+entry.roleId] = reach_.size();
        // Also matched by position: in sReachTopten valueA comes before the role id, unlike in the
        // charm and master records.
        reach_.push_back({cachedRoleName(entry.roleId), entry.valueA, entry.roleId, entry.valueB, entry.valueC,
                          entry.valueD, entry.valueE});
    }
    return 0;
}

unsigned RankMgr::onRoleBySex(const NET_SIS_get_role_sex& msg) {
    // The loop does not stop at the first match, as one role may lead several lists, say level and
    // ladder, and each keeps its own copy of the sex.
    for (RankFirstPlace& first : firstPlaces_) {
        if (first.roleId == msg.roleId) {
            first.sex = msg.sex;
            notifyUi(&RankUi::updateNoOneSprite);
        }
    }
    return 0;
}

// Takes the message without acting on it, so the ladder list stays as it was.
unsigned RankMgr::onTianTiError(const NET_SIS_get_1v1_rank_result&) {
    return 0;
}

// Names that come later.

void RankMgr::onGetMemberName(RoleId roleId, const std::string& name) {
    // One body serves four record types: the member pointers say which field holds the id and
    // which the name. The role's entry stays in the map afterwards, since get_LocalToRank still
    // needs it.
    const auto named = [&]<class Record>(RankTab tab, const Places& places, std::vector<Record>& list,
                                         RoleId Record::*id, std::string Record::*field) {
        const auto found = places.find(roleId);
        if (found == places.end())
            return;
        Record* record = recordAt(list, found->second, id, roleId);
        if (!record)
            return;
        record->*field = name;
        // The first place keeps its own copy of the name. It must be set before the window is
        // told, because the window redraws that panel from firstPlace() when position 0 gets its
        // name.
        if (firstPlaces_[tab].roleId == roleId)
            firstPlaces_[tab].name = name;
        notifyUi(&RankUi::updateRoleName, tab, static_cast<int>(found->second), roleId, name);
    };
    named(kRankLevel, levelRoles_, levels_, &LevelTopten::roleId, &LevelTopten::name);
    named(kRankJustice, justiceRoles_, justice_, &sBattleTopten::roleId, &sBattleTopten::name);
    named(kRankLadder, ladderRoles_, ladder_, &sTianTiTopten::roleId, &sTianTiTopten::name);
    named(kRankGuild, guildLeaders_, guilds_, &GuildTopten::leaderId, &GuildTopten::leaderName);
}

void RankMgr::onGetGuildName(uint32_t guildId, const std::string& name) {
    // Goes through all places noted for the guild. A place whose record no longer has this guild
    // is passed over.
    const auto named = [&]<class Record>(RankTab tab, std::multimap<uint32_t, size_t>& places,
                                         std::vector<Record>& list, std::string Record::*field) {
        const auto [first, last] = places.equal_range(guildId);
        for (auto place = first; place != last; ++place) {
            if (Record* record = recordAt(list, place->second, &Record::guildId, guildId)) {
                record->*field = name;
                notifyUi(&RankUi::updateGuildName, tab, static_cast<int>(place->second), guildId, name);
            }
        }
        // Erased after the loop, as erasing inside it would invalidate the iterator in use. The
        // names are now in the records, so the entries have done their work until the list is read
        // again.
        places.erase(first, last);
    };
    named(kRankGuild, guildGuilds_, guilds_, &GuildTopten::guildName);
    named(kRankLevel, levelGuilds_, levels_, &LevelTopten::guildName);
}
