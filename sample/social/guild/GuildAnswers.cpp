/*
 * Keeps the sample guilds in memory and answers the client's requests about them, from membership
 * and notices to funds and the siege. A guild's members, with their positions, decide who belongs
 * where: guildOf, own and leaderId search them, while the guildId of a role in the world is a copy
 * that must be kept in step. One guild is built in and the others come from tables, read once.
 * After that, new members join through admit, whether they founded the guild, applied or were
 * invited. Handlers for the player's guild start from own, which is null when there is none.
 */
#include "social/guild/GuildAnswers.h"

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "social/friends/FriendAnswers.h"
#include "social/guild/GuildMgr.h"
#include "world/SampleWorld.h"

#include <algorithm>

using enum EGuildMemberPos;

namespace {

// How long the first guild considers an application, and an invited role the player's invitation.
constexpr float kThinkingSeconds = 1;
constexpr float kSecondsUntilInvitation = 8;
constexpr int kNameTaken = 26;
constexpr int kLeaderMustStay = 35;
constexpr int kNoPermission = 5;
constexpr int kAlreadyToday = 190;

// Signing up for the siege.
constexpr uint32_t kSignUpNotLeader = 1;
constexpr uint32_t kSignUpAgain = 3;
constexpr uint32_t kSignUpTooPoor = 6;
constexpr int kSignUpFunds = 2000;
constexpr uint32_t kRewardNotNow = 5;

/// What each kind of sacrifice adds to the funds.
constexpr int kSacrificeFunds[] = {1000, 10000, 50000};
constexpr int kTopLevel = 10;

const RegisterAnswers<GuildAnswers> registration;

} // namespace

// Searches by position, as the leader is not stored separately. Gives kNoId when no member is
// Leader, as in a guild known only by its listed figures.
RoleId SampleGuild::leaderId() const {
    const auto leader = std::ranges::find_if(members, [](const auto& member) { return member.second == Leader; });
    return leader == members.end() ? kNoId : leader->first;
}

GuildAnswers::GuildAnswers(StandInServer& server) : Answers(server) {
    answer(&GuildAnswers::onName, &GuildAnswers::onList, &GuildAnswers::onState, &GuildAnswers::onMembers,
           &GuildAnswers::onGetNotice, &GuildAnswers::onSetNotice, &GuildAnswers::onCreate, &GuildAnswers::onApply,
           &GuildAnswers::onInvite, &GuildAnswers::onInviteReply, &GuildAnswers::onAppoint, &GuildAnswers::onHandOver,
           &GuildAnswers::onKick, &GuildAnswers::onLeave, &GuildAnswers::onWithdraw, &GuildAnswers::onApplicants,
           &GuildAnswers::onAgree, &GuildAnswers::onRefuse, &GuildAnswers::onJoinLevel, &GuildAnswers::onDonate,
           &GuildAnswers::onUpgrade, &GuildAnswers::onCastle, &GuildAnswers::onSignUp, &GuildAnswers::onReward);
    // This guild exists before the tables are read, so a table row with the same id does not
    // replace it. It also gives onCreate a highest id to count on from.
    guilds[kFirstGuildId] = {.id = kFirstGuildId,
                             .name = "听雨楼",
                             .notice = "有事喊一声，没事多练级。",
                             .level = 2,
                             .funds = 15000,
                             .members = {{kFirstLeader, Leader}, {kFirstViceLeader, ViceLeader}}};
    // Roles are marked again at each entry to the world, and the first entry also loads the
    // tables.
    entered_ = world().entered.connect(this, &GuildAnswers::markRoles);
    befriended_ = feature<FriendAnswers>().befriended.connect(this, &GuildAnswers::onBefriended);
}

SampleWorld& GuildAnswers::world() const {
    return feature<SampleWorld>();
}

// Searches all guilds for the role. The pointer leads into guilds itself, so what a handler
// changes through it is kept. Null means the role has no guild.
SampleGuild* GuildAnswers::guildOf(RoleId id) {
    const auto found =
        std::ranges::find_if(guilds, [id](const auto& entry) { return entry.second.members.contains(id); });
    return found == guilds.end() ? nullptr : &found->second;
}

SampleGuild* GuildAnswers::own() {
    return guildOf(world().player().id);
}

// Counts the actual members, not the number listed in the table. onState and onUpgrade both send
// these figures.
WireGuildFigures GuildAnswers::figuresOf(const SampleGuild& guild) {
    return {.level = static_cast<uint8_t>(guild.level),
            .joinLevel = guild.joinLevel,
            .funds = guild.funds,
            .memberCount = static_cast<int16_t>(guild.members.size())};
}

void GuildAnswers::loadTables() {
    // The flag is set before reading, so later calls return at once and cannot bring back members
    // who have since left or undo other changes.
    if (std::exchange(tablesLoaded_, true))
        return;
    // Guilds are read first, because the member and applicant rows below are skipped when their
    // guild is not found.
    for (const Row& row : Query("SELECT * FROM SampleGuild")) {
        const auto id = row.unsignedInteger("id");
        // Leaves a guild that is already there untouched, name and funds included.
        guilds.try_emplace(id, SampleGuild{.id = id,
                                           .name = row.text("name"),
                                           .level = row.integer("level"),
                                           .funds = row.integer("funds"),
                                           .listedMembers = row.integer("members"),
                                           .listedLeader = row.text("leader"),
                                           .listNumber = row.integer("listNumber"),
                                           .signedUpForSiege = row.boolean("siege")});
    }
    for (const Row& row : Query("SELECT * FROM SampleGuildMember")) {
        const auto found = guilds.find(row.unsignedInteger("guild"));
        const auto id = row.unsignedInteger("id");
        // A member already present keeps the position held, so a table row cannot demote the
        // built-in leader.
        if (found == guilds.end() || found->second.members.contains(id))
            continue;
        // The world is given the name because the lists sent later ask it for names by role id,
        // also for roles that stand on no map.
        world().addName(id, row.text("name"));
        found->second.members[id] = EGuildMemberPos{row.integer("position")};
        // Class and level are kept here for members the world may not find. onMembers reads this
        // record before it looks at the live role.
        found->second.absent[id] = {.roleClass = row.integer("class"),
                                    .level = row.integer("level"),
                                    .contribution = row.integer("contribution")};
    }
    for (const Row& row : Query("SELECT * FROM SampleGuildApplicant")) {
        const auto found = guilds.find(row.unsignedInteger("guild"));
        if (found == guilds.end())
            continue;
        const auto id = row.unsignedInteger("id");
        world().addName(id, row.text("name"));
        // Applicants stay apart from members until onAgree moves them over or onRefuse drops them.
        found->second.applicants.push_back({.id = id,
                                            .level = row.integer("level"),
                                            .roleClass = row.integer("class"),
                                            .online = row.boolean("online")});
    }
}

// Copies each guild's id to those of its members who are in the world. It only sets ids and never
// clears one, so code that removes a member has to reset guildId itself, as onKick and onLeave do.
void GuildAnswers::markRoles() {
    loadTables();
    for (const auto& [guildId, guild] : guilds) {
        for (const auto& [id, position] : guild.members) {
            if (SampleRole* role = world().find(id))
                role->guildId = guildId;
        }
    }
}

// Adds a role to a guild and tells the client if that is the player's guild. A role that already
// has a guild is passed over in silence, which keeps it from being in two. Callers with a delay
// rely on this check, since the role may have joined elsewhere in the meantime.
void GuildAnswers::admit(SampleGuild& guild, RoleId id, EGuildMemberPos position) {
    if (guildOf(id))
        return;
    guild.members[id] = position;
    markRoles();
    // Compared after the role was added, so when the player is the one joining, own already finds
    // this guild and the messages go out.
    if (&guild != own())
        return;
    send(NET_SIS_remote_role_guild_info_change{
        .roleId = id, .guildId = guild.id, .position = static_cast<uint8_t>(position)});
    send(MessageWriter(NET_SIS_guild_join_broad{.roleId = id}).appendTerminatedUtf16(world().nameOf(id)));
}

// Sends both names and then the invitation; the player's decision comes back through
// onInviteReply. An inviter without a guild sends nothing.
void GuildAnswers::inviteFrom(RoleId inviterId) {
    if (const SampleGuild* guild = guildOf(inviterId)) {
        // The client drops an invitation unless it knows both names.
        world().tellName(inviterId);
        // Calls the handler directly with a request made here, so the name goes out just as if the
        // client had asked for it.
        onName({.guildId = guild->id});
        send(NET_SIS_guild_join_request{.inviterId = inviterId, .guildId = guild->id});
    }
}

void GuildAnswers::onBefriended(RoleId id) {
    if (id != kFirstLeader)
        return;
    // The conditions are tested when the eight seconds are over, not when the friendship begins,
    // since the player may by then have left the world, joined a guild or entered a team.
    server().after(kSecondsUntilInvitation, [this, id] {
        if (world().isEntered() && !own() && world().player().teamId == kNoId)
            inviteFrom(id);
    });
}

void GuildAnswers::onName(const NET_SIC_get_guild_name& request) {
    // An unknown guild gets no answer.
    if (const auto guild = guilds.find(request.guildId); guild != guilds.end())
        send(MessageWriter(NET_SIS_get_guild_name{.guildId = guild->first}).appendTerminatedUtf16(guild->second.name));
}

void GuildAnswers::onList(const NET_SIC_get_all_guild_info&) {
    loadTables();
    MessageWriter list(NET_SIS_get_all_guild_info{.count = static_cast<uint32_t>(guilds.size())});
    for (const auto& [id, guild] : guilds) {
        // A guild without member entries shows the figures from its table row. One listed with 40
        // members and no member rows is sent as 40; one with 3 member rows is sent as 3, whatever
        // its list says.
        const bool listed = guild.members.empty();
        list.append(WireGuild{.guildId = id,
                              .level = static_cast<uint8_t>(guild.level),
                              .memberCount = listed ? guild.listedMembers : static_cast<int32_t>(guild.members.size()),
                              .listNumber = guild.listNumber,
                              .signedUpForSiege = guild.signedUpForSiege,
                              .name = guild.name,
                              .leaderName = listed ? guild.listedLeader : world().nameOf(guild.leaderId())});
    }
    send(list);
}

void GuildAnswers::onState(const NET_SIC_get_role_init_state& request) {
    // Other kinds of state, and a player without a guild, get no answer from here.
    if (const SampleGuild* guild = own(); guild && request.kind == InitialState::Guild) {
        send(NET_SIS_get_role_init_state_guild{.guildId = guild->id,
                                               .leaderId = guild->leaderId(),
                                               .figures = figuresOf(*guild),
                                               .position = guild->members.at(world().player().id)});
    }
}

void GuildAnswers::onMembers(const NET_SIC_guild_get_all_member&) {
    const SampleGuild* guild = own();
    // A player without a guild gets an error rather than silence, unlike in onApplicants.
    if (!guild)
        return send(NET_SIS_guild_get_all_member{.error = 1});
    // The client refreshes the page once every member has a name.
    for (const auto& [id, position] : guild->members)
        world().tellName(id);
    MessageWriter list(NET_SIS_guild_get_all_member{});
    // The count follows the header as a separate 16-bit number and must match the entries appended
    // below.
    list.append(static_cast<int16_t>(guild->members.size()));
    for (const auto& [id, position] : guild->members) {
        const SampleRole* found = world().find(id);
        const auto absent = guild->absent.find(id);
        // The stored record wins over the live role, and a member with neither is sent with
        // defaults. Whether the member is online is still taken from the world.
        const AbsentMember member = absent != guild->absent.end() ? absent->second
                                    : found ? AbsentMember{.roleClass = found->roleClass, .level = found->level}
                                            : AbsentMember{};
        list.append(WireGuildMember{.roleId = id,
                                    .position = static_cast<uint8_t>(position),
                                    .level = static_cast<uint8_t>(member.level),
                                    .classType = static_cast<uint8_t>(member.roleClass),
                                    .contribution = member.contribution,
                                    .online = found != nullptr});
    }
    send(list);
}

void GuildAnswers::onGetNotice(const NET_SIC_get_guild_tenet&) {
    if (const SampleGuild* guild = own())
        send(MessageWriter(NET_SIS_get_guild_tenet{}).appendTerminatedUtf16(guild->notice));
}

void GuildAnswers::onSetNotice(const NET_SIC_guild_tenet_change&, MessageReader& tail) {
    if (SampleGuild* guild = own()) {
        guild->notice = tail.readTerminatedUtf16();
        send(MessageWriter(NET_SIS_guild_tenet_change_broad{}).appendTerminatedUtf16(guild->notice));
    }
}

void GuildAnswers::onCreate(const NET_SIC_guild_create& request, MessageReader& tail) {
    const std::string name = tail.readTerminatedUtf16();
    // The name is checked before the charter is taken, so a name already in use costs nothing.
    if (std::ranges::any_of(guilds, [&](const auto& entry) { return entry.second.name == name; }))
        return send(NET_SIS_guild_failed_disposal{.result = kNameTaken});
    // The order matters: a player who already has a guild returns before the charter is touched.
    if (own() || !feature<SampleInventory>().takeFromStack(request.charterSerial, 1))
        return;
    // The guilds are sorted by id, so the last one has the highest: after 12 comes 13.
    const uint32_t id = guilds.rbegin()->first + 1;
    // The guild is stored first and admit gets a reference to the stored one. It compares
    // addresses with own, so a temporary guild would not be recognised as the player's.
    admit(guilds[id] = {.id = id, .name = name}, world().player().id, Leader);
}

void GuildAnswers::onApply(const NET_SIC_join_guild_recruit& request) {
    const uint32_t guildId = request.guildId;
    // Members are refused with an answer, while an unknown guild below gets none.
    if (own())
        return send(NET_SIS_join_guild_recruit{.result = NET_SIS_join_guild_recruit::kAlreadyMember});
    if (!guilds.contains(guildId))
        return;
    send(NET_SIS_join_guild_recruit{.guildId = guildId});
    // Only the first guild takes its applicants at once; the others leave them waiting.
    if (guildId != kFirstGuildId)
        return;
    // Keeps the id rather than a reference, and looks the guild up again when the delay is over.
    server().after(kThinkingSeconds, [this, guildId] {
        admit(guilds.at(guildId), world().player().id);
        send(NET_SIS_agree_join{.roleId = world().player().id});
    });
}

void GuildAnswers::onInvite(const NET_SIC_guild_join_request& request) {
    // The player's guild is looked up when the role answers, so an invitation lapses if the player
    // has left by then.
    server().after(kThinkingSeconds, [this, id = request.roleId] {
        if (SampleGuild* guild = own())
            admit(*guild, id);
    });
}

void GuildAnswers::onInviteReply(const NET_SIC_guild_join_request_result& request) {
    // A refusal, or a guild that does not exist, changes nothing and sends nothing.
    if (request.answer == GuildAnswer::Accept && guilds.contains(request.guildId))
        admit(guilds.at(request.guildId), world().player().id);
}

void GuildAnswers::onAppoint(const NET_SIC_guild_appoint& request) {
    // The membership test is needed because the assignment below would otherwise add a stranger as
    // a new member.
    if (SampleGuild* guild = own(); guild && guild->members.contains(request.roleId)) {
        guild->members[request.roleId] = request.position;
        send(NET_SIS_guild_appoint_broad{.roleId = request.roleId, .position = request.position});
    }
}

void GuildAnswers::onHandOver(const NET_SIC_guild_trunover& request) {
    if (SampleGuild* guild = own(); guild && guild->members.contains(request.roleId)) {
        // The old leader steps down before the new one is named. The other way round, leaderId
        // could find the new leader and demote that one. If the role chosen leads already, the
        // second line restores the position.
        guild->members[guild->leaderId()] = Member;
        guild->members[request.roleId] = Leader;
        send(NET_SIS_guild_trunover_broad{});
    }
}

void GuildAnswers::onKick(const NET_SIC_guild_kick& request) {
    // Erasing gives the number removed, so a role that is not a member gets no message.
    if (SampleGuild* guild = own(); guild && guild->members.erase(request.roleId)) {
        // markRoles never clears an id, so without this a role in the world would still carry the
        // old guild.
        if (SampleRole* role = world().find(request.roleId))
            role->guildId = kNoId;
        send(NET_SIS_guild_kick_broad{.roleId = request.roleId});
    }
}

void GuildAnswers::onLeave(const NET_SIC_guild_leave&) {
    PlayerState& player = world().player();
    SampleGuild* guild = own();
    if (!guild)
        return;
    // The leader has to hand over first, so leaving never takes the leader away from a guild.
    if (guild->leaderId() == player.id)
        return send(NET_SIS_guild_failed_disposal{.result = kLeaderMustStay});
    guild->members.erase(player.id);
    player.guildId = kNoId;
    send(NET_SIS_guild_leave_broad{.roleId = player.id});
}

void GuildAnswers::onWithdraw(const NET_SIC_leave_guild_recruit&) {
    // onApply adds nothing to applicants, so there is no entry to remove and this only confirms.
    send(NET_SIS_leave_guild_recruit{});
}

void GuildAnswers::onApplicants(const NET_SIC_query_guild_recruit&) {
    const SampleGuild* guild = own();
    if (!guild)
        return;
    MessageWriter list(NET_SIS_query_guild_recruit{.count = static_cast<uint32_t>(guild->applicants.size())});
    for (const SampleApplicant& applicant : guild->applicants) {
        // The client shows no nameless applicant.
        world().tellName(applicant.id);
        list.append(WireGuildApplicant{.roleId = applicant.id,
                                       .level = applicant.level,
                                       .classType = applicant.roleClass,
                                       .online = applicant.online});
    }
    send(list);
}

void GuildAnswers::onAgree(const NET_SIC_agree_join& request) {
    SampleGuild* guild = own();
    if (!guild)
        return;
    // Only a role on the waiting list can be accepted; for any other id nothing happens.
    const auto applicant = std::ranges::find(guild->applicants, request.roleId, &SampleApplicant::id);
    if (applicant == guild->applicants.end())
        return;
    // Class and level are copied before the applicant is erased, since erasing makes the iterator
    // invalid. They let onMembers describe a member who is on no map.
    guild->absent[applicant->id] = {.roleClass = applicant->roleClass, .level = applicant->level};
    guild->applicants.erase(applicant);
    send(NET_SIS_agree_join{.roleId = request.roleId});
    // admit comes last, so the client hears of the agreement before the messages about the new
    // member.
    admit(*guild, request.roleId);
}

void GuildAnswers::onRefuse(const NET_SIC_noagree_join& request) {
    // The number erased serves as the condition: the client is answered only if someone was
    // removed, and repeated entries with the same id go together.
    if (SampleGuild* guild = own(); guild && std::erase_if(guild->applicants, [&](const SampleApplicant& applicant) {
                                        return applicant.id == request.roleId;
                                    }))
        send(NET_SIS_noagree_join{.roleId = request.roleId});
}

void GuildAnswers::onJoinLevel(const NET_SIC_Modify_ApplyLevel& request) {
    if (SampleGuild* guild = own()) {
        guild->joinLevel = request.level;
        send(NET_SIS_Modify_ApplyLevel{.level = request.level});
    }
}

void GuildAnswers::onDonate(const NET_SIC_Guild_donate_fund& request) {
    SampleGuild* guild = own();
    // The kind is used as an index into the three amounts, so 3 and above are turned away here.
    if (!guild || request.kind >= std::size(kSacrificeFunds))
        return;
    // Reads the flag and sets it in one step. It belongs to the guild, not to the player.
    if (std::exchange(guild->donatedToday, true))
        return send(NET_SIS_Guild_donate_fund{.result = kAlreadyToday});
    // Kind 1 adds 10000, which takes the built-in guild from 15000 to 25000.
    guild->funds += kSacrificeFunds[request.kind];
    send(NET_SIS_Guild_donate_fund{});
    send(NET_SIS_Guild_msg{.fundsChange = kSacrificeFunds[request.kind]});
}

void GuildAnswers::onUpgrade(const NET_SIC_upgrede_level&) {
    SampleGuild* guild = own();
    // No guild or the top level ends in silence, as does a lack of funds below; only missing
    // rights are answered with a failure.
    if (!guild || guild->level >= kTopLevel)
        return;
    // The lookup cannot fail, because own found the guild by this same player id.
    if (!runsGuild(guild->members.at(world().player().id)))
        return send(NET_SIS_guild_failed_disposal{.result = kNoPermission});
    // The cost depends on the level being left, so it is worked out before the level is raised.
    const int cost = GuildMgr::upgradeCost(guild->level);
    if (guild->funds < cost)
        return;
    guild->funds -= cost;
    ++guild->level;
    send(NET_SIS_guild_upgrade{.level = static_cast<uint8_t>(guild->level)});
    // Sent after both changes, so the figures hold the new level and the funds that remain.
    send(NET_SIS_synchronize_guild_info{.figures = figuresOf(*guild)});
}

void GuildAnswers::onCastle(const NET_SIC_get_SBK_data&) {
    // The owner may be a guild from the tables, so they must be loaded before the search.
    loadTables();
    const auto owner = guilds.find(castleOwner);
    // The leader is kNoId when the owner is not among the guilds or has no Leader among its
    // members. The owner's id is sent in either case.
    const RoleId leader = owner == guilds.end() ? kNoId : owner->second.leaderId();
    send(NET_SIS_get_SBK_data{
        .ids = std::array<uint32_t, guildSBKAttackData::kCount>{castleOwner, leader, kNoId, kNoId, kNoId, kNoId}});
}

void GuildAnswers::onSignUp(const NET_SIC_sign_up_attack&) {
    SampleGuild* guild = own();
    // A player without a guild gets the same answer as one without the rights. The null test has
    // to stand first, as the second half uses the guild.
    if (!guild || !runsGuild(guild->members.at(world().player().id)))
        return send(NET_SIS_sign_up_attack{.result = kSignUpNotLeader});
    // Tested before the funds, so a guild that has signed up hears that, even if it could no
    // longer pay.
    if (guild->signedUpForSiege)
        return send(NET_SIS_sign_up_attack{.result = kSignUpAgain});
    if (guild->funds < kSignUpFunds)
        return send(NET_SIS_sign_up_attack{.result = kSignUpTooPoor});
    guild->signedUpForSiege = true;
    // The built-in guild, with its 15000, has 13000 left after signing up.
    guild->funds -= kSignUpFunds;
    send(NET_SIS_sign_up_attack{});
}

void GuildAnswers::onReward(const NET_SIC_get_SBK_reward&) {
    const SampleGuild* guild = own();
    // The reward is for members of the guild that holds the castle, whatever their position.
    if (!guild || guild->id != castleOwner)
        return send(NET_SIS_get_SBK_reward{.result = kRewardNotNow});
    feature<SampleInventory>().give(kCastleReward);
    send(NET_SIS_get_SBK_reward{});
}
