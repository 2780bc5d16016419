/*
 * Answers requests for four ranking lists, and for a role's sex, from the SampleRank table. A list
 * request goes through sendList, which reads the rows of that list, turns them into wire entries
 * with a function passed in and sends the count followed by the entries. The first such request
 * also gives the world names for listed roles that it lacks. The level and guild requests add
 * guilds to the map that GuildAnswers holds before they send.
 */
#include "social/ranking/RankAnswers.h"

#include "foundation/db/Query.h"
#include "social/guild/GuildAnswers.h"
#include "world/SampleWorld.h"

// One row, in the same shape for all four lists. It stands outside the unnamed namespace because
// the header declares it for sendList.
struct SampleRankRow {
    RoleId roleId = kNoId;
    int classType = 0;
    int level = 0;
    uint32_t score = 0;
    uint32_t guildId = kNoId;
};

namespace {

// These values are compared with the table's list column, so their order is part of the data: the
// level list is 0 and the guild list is 3.
enum SampleList { kLevelList, kJusticeList, kLadderList, kGuildList };

/// The guilds that only the rankings name, by id.
const std::map<uint32_t, std::string> kListedGuilds{{7002, "凌霄殿"}, {7003, "紫竹林"}};

std::vector<SampleRankRow> rowsOf(int list) {
    std::vector<SampleRankRow> rows;
    for (const Row& row : Query("SELECT * FROM SampleRank WHERE list = ?1 ORDER BY place", list)) {
        rows.push_back({.roleId = row.unsignedInteger("roleId"),
                        .classType = row.integer("class"),
                        .level = row.integer("level"),
                        .score = row.unsignedInteger("score"),
                        .guildId = row.unsignedInteger("guildId")});
    }
    return rows;
}

WireLevelRank levelEntry(const SampleRankRow& row) {
    return {row.roleId, row.level, row.classType, row.guildId};
}

// Entries are filled by position. Score comes before class here but after it in the ladder entry,
// so each order has to follow its own wire type.
WireJusticeRank justiceEntry(const SampleRankRow& row) {
    return {row.roleId, row.level, row.score, row.classType};
}

WireLadderRank ladderEntry(const SampleRankRow& row) {
    return {row.roleId, row.level, row.classType, row.score};
}

// In a guild row the level is the guild's and roleId is its leader, which is also how
// foundListedGuilds reads them.
WireGuildRank guildEntry(const SampleRankRow& row) {
    return {row.guildId, row.level, static_cast<int32_t>(row.score), row.roleId};
}

const RegisterAnswers<RankAnswers> registration;

} // namespace

RankAnswers::RankAnswers(StandInServer& server) : Answers(server) {
    answer(&RankAnswers::onLevel, &RankAnswers::onJustice, &RankAnswers::onLadder, &RankAnswers::onGuild,
           &RankAnswers::onSex);
}

void RankAnswers::introduceListed() {
    // The exchange sets the flag and yields its old value, so only the first call gets past this
    // line.
    if (std::exchange(introduced_, true))
        return;
    SampleWorld& world = feature<SampleWorld>();
    for (const Row& row : Query("SELECT DISTINCT roleId, name FROM SampleRank WHERE name != ''")) {
        if (!world.find(row.unsignedInteger("roleId")))
            world.addName(row.unsignedInteger("roleId"), row.text("name"));
    }
}

// Entry is deduced from entryOf, so a caller spells out only the Answer type.
template <class Answer, class Entry>
void RankAnswers::sendList(int list, Entry (*entryOf)(const SampleRankRow&)) {
    introduceListed();
    std::vector<Entry> entries;
    for (const SampleRankRow& row : rowsOf(list))
        entries.push_back(entryOf(row));
    Answer answer{};
    answer.count = static_cast<int32_t>(entries.size());
    send(MessageWriter(answer).appendList(entries));
}

void RankAnswers::foundListedGuilds() {
    auto& guilds = feature<GuildAnswers>().guilds;
    for (const SampleRankRow& row : rowsOf(kGuildList)) {
        const auto name = kListedGuilds.find(row.guildId);
        // A guild that is already in the map is left alone, so asking again does not undo changes
        // to its members. One without a name in kListedGuilds is not founded.
        if (name != kListedGuilds.end() && !guilds.contains(row.guildId)) {
            guilds[row.guildId] = {.id = row.guildId,
                                   .name = name->second,
                                   .level = row.level,
                                   .members = {{row.roleId, EGuildMemberPos::Leader}}};
        }
    }
}

void RankAnswers::onLevel(const NET_SIC_get_level_rank&) {
    // Level entries carry guild ids, so the guilds are founded before the list goes out.
    foundListedGuilds();
    sendList<NET_SIS_get_level_rank>(kLevelList, &levelEntry);
}

void RankAnswers::onJustice(const NET_SIC_get_justice_rank&) {
    sendList<NET_SIS_get_justice_rank>(kJusticeList, &justiceEntry);
}

void RankAnswers::onLadder(const NET_SIC_get_1v1_rank&) {
    sendList<NET_SIS_get_1v1_rank>(kLadderList, &ladderEntry);
}

void RankAnswers::onGuild(const NET_SIC_get_guild_rank&) {
    foundListedGuilds();
    sendList<NET_SIS_get_guild_rank>(kGuildList, &guildEntry);
}

void RankAnswers::onSex(const NET_SIC_get_role_sex& request) {
    // A role in the world answers for itself, then a ranking row is tried; an id found in neither
    // counts as male.
    int sex = kSexMale;
    if (const SampleRole* role = feature<SampleWorld>().find(request.roleId))
        sex = role->sex;
    else if (Query rows("SELECT sex FROM SampleRank WHERE roleId = ?1", request.roleId); const Row* row = rows.next())
        sex = row->integer("sex");
    send(NET_SIS_get_role_sex{.roleId = request.roleId, .sex = static_cast<uint8_t>(sex)});
}
