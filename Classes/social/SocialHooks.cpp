/*
 * Joins the chat, friends, guild and team code to features that know it only through their hooks.
 * fillSocialHooks() runs through the hook sets one by one and leaves the ladder's, the largest, to
 * fillLadderHooks(). Hooks that are filled forward a call or a question to a manager or a window,
 * while signals that are connected pass on news. The lambdas capture nothing and look up their
 * manager at each call, so no manager is fetched while the hooks are being filled.
 */
#include "social/SocialHooks.h"

#include "combat/autoplay/AutoPlayHooks.h"
#include "items/inspect/InspectHooks.h"
#include "items/inventory/PackageHooks.h"
#include "items/tips/TipHooks.h"
#include "quests/ladder/LadderHooks.h"
#include "quests/log/QuestLogHooks.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatUi.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildHooks.h"
#include "social/guild/GuildMgr.h"
#include "social/profile/RoleInfoUi.h"
#include "social/team/TeamHooks.h"
#include "social/team/TeamMgr.h"
#include "ui/windows/UiMgr.h"
#include "world/WorldFeatureHooks.h"
#include "world/roles/RoleHooks.h"

namespace {

void fillLadderHooks() {
    LadderHooks& ladder = ladderHooks();
    ladder.isInTeam.fill([] { return TeamMgr::getInstance()->isInTeam(); });
    ladder.leaderId.fill([] { return TeamMgr::getInstance()->leaderId(); });
    ladder.isLocalLeader.fill([] { return TeamMgr::getInstance()->isLocalLeader(); });
    // Copies the team into the ladder's own type, so the ladder gets a snapshot that does not
    // follow later changes of the team.
    ladder.members.fill([] {
        std::vector<LadderPartyMember> members;
        for (const tagTeammateData& member : TeamMgr::getInstance()->members())
            members.push_back({member.roleId, member.level, member.classType, member.sex, member.name});
        return members;
    });
    ladder.onSignalLeaveTeamConfirm.fill([] { TeamMgr::getInstance()->onSignalLeaveTeamConfirm(); });
    ladder.LeaveTeam.fill([] { TeamMgr::getInstance()->LeaveTeam(); });
    ladder.KickMember.fill([](RoleId roleId) { TeamMgr::getInstance()->KickMember(roleId); });
    ladder.MakeTeammate.fill([](RoleId roleId) { TeamMgr::getInstance()->MakeTeammate(roleId); });
    ladder.friends.fill([] {
        std::vector<LadderFriend> friends;
        // The record holds online as a number, and just the value 1 counts as being online.
        for (const tagFriendInfo_& entry : SocialMgr::getInstance()->friends())
            friends.push_back({+entry.roleId, entry.online == 1, entry.level, entry.classType, entry.name.str()});
        return friends;
    });
    // Builds a chat line on this side and gives it straight to the chat's display, as if the
    // caller had spoken in the world channel.
    ladder.pushChallengeLine.fill([](RoleId callerId, int kind, const std::string& text) {
        s_receive_chat_info line;
        line.senderId = callerId;
        line.channel = ESendChatChannel::World;
        // Keeps the low 8 bits, so a kind of 258 would be stored as 2, while the test below
        // compares the whole number.
        line.flagA = static_cast<uint8_t>(kind);
        line.text = text;
        // The cast is made for these two kinds alone; with another kind the line keeps the
        // challenge it was created with.
        if (kind == static_cast<int>(ChatChallenge::Solo) || kind == static_cast<int>(ChatChallenge::Trio))
            line.challenge = static_cast<ChatChallenge>(kind);
        ChatMgr::getInstance()->pushChatMsgToUi(std::move(line));
    });
}

} // namespace

// The caller owns the list of connections. Each connect() puts its result there, whereas fill()
// leaves nothing to keep.
void fillSocialHooks(HookConnections& connections) {
    RoleHooks& roles = roleHooks();
    roles.is_teammate.fill([](RoleId roleId) { return TeamMgr::getInstance()->is_teammate(roleId); });
    roles.getSBKGuildId.fill([] { return GuildMgr::getInstance()->getSBKGuildId(); });
    roles.CancelCompractice.fill([] { SocialMgr::getInstance()->CancelCompractice(); });

    PackageHooks& package = packageHooks();
    package.showSystemLine.fill([](const std::string& text) { ChatMgr::getInstance()->showSystemLine(text); });
    connections.push_back(package.loudspeakerOpened.connect([] {
        // The channel is chosen after the reset, so the choice stands whatever the reset does to
        // the window.
        notifyUi(&ChatUi::resetShowState_E);
        notifyUi(&ChatUi::setSendChannel, ESendChatChannel::Loudspeaker);
    }));
    tipHooks().showEquipInChat.fill([](EItemConType container, ItemSerial serial) {
        // The item is shown in the world channel with no text of its own, and kNoId stands where a
        // role would be named.
        ChatMgr::sendShowEquip("", container, serial, ESendChatChannel::World, kNoId);
    });

    WorldFeatureHooks& world = worldFeatureHooks();
    world.showSystemLine.fill([](const std::string& line) { ChatMgr::getInstance()->showSystemLine(line); });
    connections.push_back(world.levelShown.connect([](int level) { notifyUi(&ChatUi::set_OpenFunction, level); }));
    connections.push_back(
        world.experienceShown.connect([](float segments) { notifyUi(&ChatUi::setPlayerExp, segments); }));

    connections.push_back(
        inspectHooks().roleInfoShown.connect([](RoleId id) { notifyUi(&RoleInfoUi::updateData, id); }));

    TeamHooks& team = teamHooks();
    team.sendMessageTo.fill(
        [](RoleId roleId, const std::string& name) { notifyUi(&ChatUi::sendMessageTo, roleId, name); });
    team.onAddFriend.fill([](RoleId id) { SocialMgr::getInstance()->onAddFriend(id); });
    GuildHooks& guild = guildHooks();
    guild.showSystemLine.fill([](const std::string& text) { ChatMgr::getInstance()->showSystemLine(text); });
    guild.sendMessageTo.fill(
        [](RoleId roleId, const std::string& name) { notifyUi(&ChatUi::sendMessageTo, roleId, name); });
    // This is resetShowState, a different method from the resetShowState_E that the loudspeaker
    // uses above.
    questLogHooks().resetShowState.fill([] { notifyUi(&ChatUi::resetShowState); });

    autoPlayHooks().teamId.fill([] { return TeamMgr::getInstance()->teamId(); });

    fillLadderHooks();
}
