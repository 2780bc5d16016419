#include "social/guild/GuildAnswers.h"

#include "items/SampleInventory.h"
#include "social/friends/FriendAnswers.h"
#include "world/SampleWorld.h"

#include <algorithm>

using enum EGuildMemberPos;

namespace {

constexpr float kThinkingSeconds = 1;
constexpr float kSecondsUntilInvitation = 8;
constexpr int kNameTaken = 26;
constexpr int kLeaderMustStay = 35;

const RegisterAnswers<GuildAnswers> registration;

} // namespace

RoleId SampleGuild::leaderId() const {
    const auto leader = std::ranges::find_if(members, [](const auto& member) { return member.second == Leader; });
    return leader == members.end() ? kNoId : leader->first;
}

GuildAnswers::GuildAnswers(StandInServer& server) : Answers(server) {
    answer(&GuildAnswers::onName, &GuildAnswers::onList, &GuildAnswers::onState, &GuildAnswers::onMembers,
           &GuildAnswers::onGetNotice, &GuildAnswers::onSetNotice, &GuildAnswers::onCreate, &GuildAnswers::onApply,
           &GuildAnswers::onInvite, &GuildAnswers::onInviteReply, &GuildAnswers::onAppoint, &GuildAnswers::onHandOver,
           &GuildAnswers::onKick, &GuildAnswers::onLeave);
    guilds[kFirstGuildId] = {.id = kFirstGuildId,
                             .name = "听雨楼",
                             .notice = "有事喊一声，没事多练级。",
                             .level = 2,
                             .funds = 15000,
                             .members = {{kFirstLeader, Leader}, {kFirstViceLeader, ViceLeader}}};
    entered_ = world().entered.connect(this, &GuildAnswers::markRoles);
    befriended_ = feature<FriendAnswers>().befriended.connect(this, &GuildAnswers::onBefriended);
}

SampleWorld& GuildAnswers::world() const {
    return feature<SampleWorld>();
}

SampleGuild* GuildAnswers::guildOf(RoleId id) {
    const auto found =
        std::ranges::find_if(guilds, [id](const auto& entry) { return entry.second.members.contains(id); });
    return found == guilds.end() ? nullptr : &found->second;
}

SampleGuild* GuildAnswers::own() {
    return guildOf(world().player().id);
}

WireGuildFigures GuildAnswers::figuresOf(const SampleGuild& guild) {
    return {.level = static_cast<uint8_t>(guild.level),
            .funds = guild.funds,
            .memberCount = static_cast<int16_t>(guild.members.size())};
}

void GuildAnswers::markRoles() {
    for (const auto& [guildId, guild] : guilds) {
        for (const auto& [id, position] : guild.members) {
            if (SampleRole* role = world().find(id))
                role->guildId = guildId;
        }
    }
}

void GuildAnswers::admit(SampleGuild& guild, RoleId id, EGuildMemberPos position) {
    if (guildOf(id))
        return;
    guild.members[id] = position;
    markRoles();
    if (&guild != own())
        return;
    send(NET_SIS_remote_role_guild_info_change{
        .roleId = id, .guildId = guild.id, .position = static_cast<uint8_t>(position)});
    send(MessageWriter(NET_SIS_guild_join_broad{.roleId = id}).appendTerminatedUtf16(world().nameOf(id)));
}

void GuildAnswers::inviteFrom(RoleId inviterId) {
    if (const SampleGuild* guild = guildOf(inviterId)) {
        // The client drops an invitation unless it knows both names.
        world().tellName(inviterId);
        onName({.guildId = guild->id});
        send(NET_SIS_guild_join_request{.inviterId = inviterId, .guildId = guild->id});
    }
}

void GuildAnswers::onBefriended(RoleId id) {
    if (id != kFirstLeader)
        return;
    server().after(kSecondsUntilInvitation, [this, id] {
        if (world().isEntered() && !own() && world().player().teamId == kNoId)
            inviteFrom(id);
    });
}

void GuildAnswers::onName(const NET_SIC_get_guild_name& request) {
    if (const auto guild = guilds.find(request.guildId); guild != guilds.end())
        send(MessageWriter(NET_SIS_get_guild_name{.guildId = guild->first}).appendTerminatedUtf16(guild->second.name));
}

void GuildAnswers::onList(const NET_SIC_get_all_guild_info&) {
    MessageWriter list(NET_SIS_get_all_guild_info{.count = static_cast<uint32_t>(guilds.size())});
    for (const auto& [id, guild] : guilds) {
        list.append(WireGuild{.guildId = id,
                              .level = static_cast<uint8_t>(guild.level),
                              .memberCount = static_cast<int32_t>(guild.members.size()),
                              .name = guild.name,
                              .leaderName = world().nameOf(guild.leaderId())});
    }
    send(list);
}

void GuildAnswers::onState(const NET_SIC_get_role_init_state& request) {
    if (const SampleGuild* guild = own(); guild && request.kind == InitialState::Guild) {
        send(NET_SIS_get_role_init_state_guild{.guildId = guild->id,
                                               .leaderId = guild->leaderId(),
                                               .figures = figuresOf(*guild),
                                               .position = guild->members.at(world().player().id)});
    }
}

void GuildAnswers::onMembers(const NET_SIC_guild_get_all_member&) {
    const SampleGuild* guild = own();
    if (!guild)
        return send(NET_SIS_guild_get_all_member{.error = 1});
    MessageWriter list(NET_SIS_guild_get_all_member{});
    list.append(static_cast<int16_t>(guild->members.size()));
    for (const auto& [id, position] : guild->members) {
        const SampleRole* found = world().find(id);
        const SampleRole role = found ? *found : SampleRole();
        list.append(WireGuildMember{.roleId = id,
                                    .position = static_cast<uint8_t>(position),
                                    .level = static_cast<uint8_t>(role.level),
                                    .classType = static_cast<uint8_t>(role.roleClass),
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
    if (std::ranges::any_of(guilds, [&](const auto& entry) { return entry.second.name == name; }))
        return send(NET_SIS_guild_failed_disposal{.result = kNameTaken});
    if (own() || !feature<SampleInventory>().takeFromStack(request.charterSerial, 1))
        return;
    const auto id = static_cast<uint32_t>(kFirstGuildId + guilds.size());
    admit(guilds[id] = {.id = id, .name = name}, world().player().id, Leader);
}

void GuildAnswers::onApply(const NET_SIC_join_guild_recruit& request) {
    const uint32_t guildId = request.guildId;
    if (own())
        return send(NET_SIS_join_guild_recruit{.result = NET_SIS_join_guild_recruit::kAlreadyMember});
    if (!guilds.contains(guildId))
        return;
    send(NET_SIS_join_guild_recruit{.guildId = guildId});
    server().after(kThinkingSeconds, [this, guildId] {
        admit(guilds.at(guildId), world().player().id);
        send(NET_SIS_agree_join{.roleId = world().player().id});
    });
}

void GuildAnswers::onInvite(const NET_SIC_guild_join_request& request) {
    server().after(kThinkingSeconds, [this, id = request.roleId] {
        if (SampleGuild* guild = own())
            admit(*guild, id);
    });
}

void GuildAnswers::onInviteReply(const NET_SIC_guild_join_request_result& request) {
    if (request.answer == GuildAnswer::Accept && guilds.contains(request.guildId))
        admit(guilds.at(request.guildId), world().player().id);
}

void GuildAnswers::onAppoint(const NET_SIC_guild_appoint& request) {
    if (SampleGuild* guild = own(); guild && guild->members.contains(request.roleId)) {
        guild->members[request.roleId] = request.position;
        send(NET_SIS_guild_appoint_broad{.roleId = request.roleId, .position = request.position});
    }
}

void GuildAnswers::onHandOver(const NET_SIC_guild_trunover& request) {
    if (SampleGuild* guild = own(); guild && guild->members.contains(request.roleId)) {
        guild->members[guild->leaderId()] = Member;
        guild->members[request.roleId] = Leader;
        send(NET_SIS_guild_trunover_broad{});
    }
}

void GuildAnswers::onKick(const NET_SIC_guild_kick& request) {
    if (SampleGuild* guild = own(); guild && guild->members.erase(request.roleId)) {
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
    if (guild->leaderId() == player.id)
        return send(NET_SIS_guild_failed_disposal{.result = kLeaderMustStay});
    guild->members.erase(player.id);
    player.guildId = kNoId;
    send(NET_SIS_guild_leave_broad{.roleId = player.id});
}
