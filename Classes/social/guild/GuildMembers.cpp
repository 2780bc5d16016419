// The guild manager's member list: who is in the guild, in which post, and who joins and leaves.
#include "social/guild/GuildMgr.h"

#include "foundation/base/Lists.h"
#include "foundation/net/InitialState.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildFrameUi.h"
#include "social/guild/GuildHooks.h"
#include "social/guild/GuildTexts.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

using namespace guild_texts;

namespace {

bool isLocal(RoleId id) {
    return RoleManager::getInstance()->isLocal(id);
}

void requestMembers() {
    sendMessage(NET_SIC_guild_get_all_member{});
}

// Turns a wire record into the manager's form. The record has no name, so that field stays empty
// here and onGetGuildMember fills it.
GuildMemberInfo toMemberInfo(const WireGuildMember& record) {
    const Player* inView = RoleManager::getInstance()->findPlayer(record.roleId);
    // VIP level and fight power are not in the record. They come from the player's figure in view
    // and are 0 for a member who is elsewhere.
    return {.roleId = record.roleId,
            .position = EGuildMemberPos{record.position},
            .classType = record.classType,
            .level = record.level,
            .contribution = record.contribution,
            .smallExtra = record.smallExtra,
            .online = record.online != 0,
            .extra = record.extra,
            .vipLevel = inView ? inView->getVIPLevel() : 0,
            .fightPower = inView ? inView->getAttribute(kAttrFightPower) : 0,
            .lastExtra = record.lastExtra};
}

// Tells of a changed post, both as a tip and as a chat line. A position without a text is passed
// over.
void announcePost(const GuildMemberInfo& member, EGuildMemberPos oldPosition) {
    const std::string post = GuildMgr::getPosStrByIndex(member.position);
    if (!localPlayer() || post.empty())
        return;
    const std::string who = isLocal(member.roleId) ? kYou : member.name;
    // Member to vice-leader, or leader to vice-leader, reads as an appointment to the new post.
    // Vice-leader to plain member reads as a removal and names the old post, since the new one
    // would say nothing of what was lost.
    const std::string text = oldPosition == EGuildMemberPos::Member || member.position != EGuildMemberPos::Member
                                 ? fmt::format(kAppointed, who, post)
                                 : fmt::format(kPostRemoved, who, GuildMgr::getPosStrByIndex(oldPosition));
    showTip(text);
    guildHooks().showSystemLine(text);
}

} // namespace

// Replaces the whole member list with the answer and notes whose names are still to come.
unsigned GuildMgr::onGetGuildMember(const NET_SIS_guild_get_all_member& msg, MessageReader& tail) {
    if (msg.error != 0)
        return 0;
    const auto records = tail.readList<WireGuildMember>(tail.read<int16_t>());
    // Checked before anything is cleared, so a message that is cut short leaves the old list in
    // place.
    if (!tail.ok())
        return 0;

    members_.clear();
    awaitedNames_.clear();
    for (const WireGuildMember& record : records) {
        GuildMemberInfo& member = members_.emplace_back(toMemberInfo(record));
        // A name not yet known is put on the waiting list, which holds back the refresh below.
        if (!NameMgr2::getInstance()->queryName(member.roleId, member.name))
            awaitedNames_.insert(member.roleId);
        if (isLocal(member.roleId)) {
            // Copied after the name lookup, so that the copy has the name too if it was known.
            localMember_ = member;
            localPlayer()->guildPosition = static_cast<int>(member.position);
        }
    }
    own_.memberCount = static_cast<int>(members_.size());
    if (awaitedNames_.empty())
        refreshThrottled();
    return 0;
}

// Ends the local player's membership, whether by leaving or by expulsion.
void GuildMgr::leaveOwnGuild() {
    // The id goes before the page changes: the list page asks for it while it is built and would
    // otherwise offer the way back to the guild.
    localPlayer()->setGuild(kNoId);
    localPlayer()->guildPosition = static_cast<int>(EGuildMemberPos::Member);
    showWindowPage(GuildPage::List);
    forgetOwnGuild();
}

unsigned GuildMgr::onLeaveGuild(const NET_SIS_guild_leave_broad& msg) {
    if (isLocal(msg.roleId))
        leaveOwnGuild();
    else
        requestMembers();
    return 0;
}

// The expelled member is taken out of the list at hand, without asking for it anew as onLeaveGuild
// does.
unsigned GuildMgr::onGuildFire(const NET_SIS_guild_kick_broad& msg) {
    if (eraseElement(members_, findMember(msg.roleId))) {
        // A name that no longer matters must not hold the window's refreshes back.
        awaitedNames_.erase(msg.roleId);
    }
    if (isLocal(msg.roleId)) {
        leaveOwnGuild();
        showTip(kYouWereExpelled);
    }
    notifyUi(&GuildFrameUi::updateInternal);
    GuildFrameUi::updateDisplay();
    return 0;
}

// An unknown role still refreshes the page but is not announced.
unsigned GuildMgr::onGuildMemberModify(const NET_SIS_guild_appoint_broad& msg) {
    const GuildMemberInfo* appointed = nullptr;
    EGuildMemberPos oldPosition{};
    for (GuildMemberInfo& member : members_) {
        if (member.roleId == msg.roleId) {
            // The old post is kept because announcePost needs both to choose its wording.
            oldPosition = std::exchange(member.position, EGuildMemberPos{msg.position});
            appointed = &member;
        }
    }
    GuildFrameUi::updateDisplay();
    if (appointed)
        announcePost(*appointed, oldPosition);
    return 0;
}

// The message holds the new total, which replaces the old one and is not added to it.
unsigned GuildMgr::onGuildContributionChanged(const NET_SIS_guild_contribution& msg) {
    for (GuildMemberInfo& member : members_) {
        if (member.roleId == msg.roleId)
            member.contribution = msg.contribution;
    }
    GuildFrameUi::updateDisplay();
    return 0;
}

// For another player the members and applicants are asked for again, since either list may have
// changed. For the local player the guild id and post are taken over at once, and the guild's
// description and members are requested.
unsigned GuildMgr::onRemoteGuildChanged(const NET_SIS_remote_role_guild_info_change& msg) {
    if (!isLocal(msg.roleId)) {
        requestMembers();
        sendWantJoinList();
        return 0;
    }
    localPlayer()->setGuild(msg.guildId);
    localPlayer()->guildPosition = msg.position;
    sendMessage(NET_SIC_get_role_init_state{.kind = InitialState::Guild});
    requestMembers();
    return 0;
}

// The message says nothing about who took over, so the whole list is fetched again.
unsigned GuildMgr::onGuildTurnover(const NET_SIS_guild_trunover_broad&) {
    requestMembers();
    return 0;
}

unsigned GuildMgr::onGuildNewPlayerJoinToAll(const NET_SIS_guild_join_broad& msg, MessageReader& tail) {
    if (!localPlayer())
        return 0;
    SocialMgr* social = SocialMgr::getInstance();
    // The newcomer's own client passes the leader and the vice-leader to onAddFriend and shows no
    // line about itself.
    if (isLocal(msg.roleId)) {
        social->onAddFriend(get_Member(EGuildMemberPos::Leader));
        social->onAddFriend(get_Member(EGuildMemberPos::ViceLeader));
        return 0;
    }
    // The other side of the same step: whoever runs the guild adds the newcomer.
    if (runsGuild(getLocalPlayerInfo().position))
        social->onAddFriend(msg.roleId);
    guildHooks().showSystemLine(fmt::format(kJoined, readGuildText(tail)));
    return 0;
}
