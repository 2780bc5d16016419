// The guild manager's answers about the two ways into a guild: applications and invitations.
#include "social/guild/GuildMgr.h"

#include "foundation/base/Lists.h"
#include "foundation/text/StringMgr.h"
#include "social/guild/GuildFrameUi.h"
#include "social/guild/GuildTexts.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"
#include "world/roles/names/NameMgr2.h"

using namespace guild_texts;

namespace {

// The text carries a placeholder, which onGetSomeoneWelcome fills with the inviter's name.
constexpr int kTextInvitedInVain = 158;
constexpr int kTextInviteeMustWait = 159;
constexpr int kTextInviteeRefused = 160;
constexpr int kTextYouWereAdmitted = 2136;
constexpr int kTextYouWereRefused = 2137;
constexpr int kTextGuildFull = 2138;
constexpr int kTextMayNotAdmit = 2139;
// These follow the applicant's name.
constexpr int kTextIsOffline = 2140;
constexpr int kTextHasGuild = 2141;
constexpr int kTextMustWait = 2142;
constexpr int kTextHasWithdrawn = 2143;

/// Why a player does not join, on an application or an invitation.
enum Refusal {
    kIsOffline = -301,
    kMayNotAdmit = 4,
    kGuildFull = 10,
    kHasGuild = 20,
    kMustWait = 21,
    kDeclined = 24,
    kHasWithdrawn = 161,
};

// Codes in this table concern the guild or the officer who admits, so their texts stand alone.
// Those in kApplicantObstacles concern the applicant and need the name in front.
constexpr CodeText kAdmissionRefusals[] = {{kMayNotAdmit, kTextMayNotAdmit}, {kGuildFull, kTextGuildFull}};
constexpr CodeText kApplicantObstacles[] = {{kHasGuild, kTextHasGuild},
                                            {kMustWait, kTextMustWait},
                                            {kHasWithdrawn, kTextHasWithdrawn},
                                            {kIsOffline, kTextIsOffline}};
constexpr CodeText kInvitationRefusals[] = {{kMustWait, kTextInviteeMustWait}, {kDeclined, kTextInviteeRefused}};

// Only two codes have a text of their own. Any other non-zero result is reported as a level that
// is too low, so a new code needs its own case here.
const char* applicationRefusal(int result) {
    switch (result) {
    case NET_SIS_join_guild_recruit::kAlreadyApplied:
        return kAlreadyApplied;
    case NET_SIS_join_guild_recruit::kAlreadyMember:
        return kAlreadyMember;
    default:
        return kLevelTooLow;
    }
}

// Looks among the applicant's obstacles first. Result 20 is found there and gives the name
// followed directly by text 2141; result 10 is not, and goes on to kAdmissionRefusals, where it
// gives text 2138.
void explainAdmission(const guildRecrguitInfo& applicant, int result) {
    if (const CodeText* obstacle = findIn(kApplicantObstacles, result, &CodeText::code))
        showTip(applicant.name + uiText(obstacle->textId));
    else
        showCodeTip(kAdmissionRefusals, result);
}

} // namespace

unsigned GuildMgr::onServerJoinGuildRecruit(const NET_SIS_join_guild_recruit& msg) {
    // The flag is or-ed in, so guilds applied to earlier stay marked and several applications can
    // be open at once.
    if (msg.result == 0) {
        for (GuildInfo& guild : guilds_)
            guild.applied |= guild.guildId == msg.guildId;
    } else {
        showTip(applicationRefusal(msg.result));
    }
    notifyUi(&GuildFrameUi::updateInternal);
    return 0;
}

unsigned GuildMgr::onServerLeaveGuildRecruit(const NET_SIS_leave_guild_recruit& msg) {
    if (msg.result != 0)
        return 0;
    // A withdrawal covers all applications together: the request in sendCancelGuild names the
    // player and no guild, so the flag is cleared on every guild.
    for (GuildInfo& guild : guilds_)
        guild.applied = false;
    notifyUi(&GuildFrameUi::updateInternal);
    return 0;
}

unsigned GuildMgr::onJoinLevelModify(const NET_SIS_Modify_ApplyLevel& msg) {
    // The level is stored here, on the server's confirmation, and not in sendModifyLevel. After a
    // refusal the window therefore keeps showing the old one.
    if (msg.result == 0) {
        joinLevel_ = msg.level;
        notifyUi(&GuildFrameUi::updateInternal);
    }
    return 0;
}

unsigned GuildMgr::onWantJoinList(const NET_SIS_query_guild_recruit& msg, MessageReader& tail) {
    // All records are read before the old list is dropped, so a message that cannot be read in
    // full leaves the requests as they were.
    const auto records = tail.readList<WireGuildApplicant>(msg.count);
    if (!tail.ok())
        return 0;
    joinRequests_.clear();
    for (const WireGuildApplicant& record : records) {
        // The VIP level is taken from the player object, which exists just for players in view.
        // For the others it is set to 0.
        const Player* inView = RoleManager::getInstance()->findPlayer(record.roleId);
        joinRequests_.push_back({.roleId = record.roleId,
                                 .level = record.level,
                                 .classType = record.classType,
                                 .online = record.online != 0,
                                 .vipLevel = inView ? inView->getVIPLevel() : 0});
        // The request has to be in the list before this call, because queryName is handed the name
        // field of that very element.
        NameMgr2::getInstance()->queryName(record.roleId, joinRequests_.back().name);
    }
    GuildFrameUi::updateDisplay();
    return 0;
}

// The result tells whether a request was really removed; onNewMemberJoin counts the new member by
// it.
bool GuildMgr::removeJoinRequest(RoleId roleId) {
    return eraseElement(joinRequests_, findJoinRequest(roleId));
}

// Reaches both the admitted player and those who hold the request in their list. When the role is
// neither, the handler ends before it touches the member list or the window.
unsigned GuildMgr::onNewMemberJoin(const NET_SIS_agree_join& msg) {
    if (RoleManager::getInstance()->isLocal(msg.roleId))
        showTipText(kTextYouWereAdmitted);
    else if (const guildRecrguitInfo* applicant = findJoinRequest(msg.roleId))
        explainAdmission(*applicant, msg.result);
    else
        return 0;

    if (msg.result == 0) {
        sendMessage(NET_SIC_guild_get_all_member{});
        // The count rises only together with the removal of a listed request, so it is not raised
        // for a player who has no entry in joinRequests_.
        if (removeJoinRequest(msg.roleId))
            ++own_.memberCount;
        GuildFrameUi::updateDisplay();
    }
    return 0;
}

unsigned GuildMgr::onGuildDisAgreeJoin(const NET_SIS_noagree_join& msg) {
    if (RoleManager::getInstance()->isLocal(msg.roleId)) {
        showTipText(kTextYouWereRefused);
    } else if (localPlayer()) {
        removeJoinRequest(msg.roleId);
        GuildFrameUi::updateDisplay();
    }
    return 0;
}

unsigned GuildMgr::onGetSomeoneWelcome(const NET_SIS_guild_join_request& msg) {
    // The ids are copied out of the message because the buttons' callbacks use them later, when
    // the reference to it no longer holds.
    const RoleId inviterId = msg.inviterId;
    const uint32_t guildId = msg.guildId;
    NameMgr2* names = NameMgr2::getInstance();
    std::string inviter;
    // Without a local player or the inviter's name, the invitation is dropped with neither a box
    // nor an answer to the server.
    if (!localPlayer() || !names->queryName(inviterId, inviter))
        return 0;

    // A player who already has a guild just gets a notice; no refusal is sent. The box appears
    // only if the guild's name can be given too.
    if (localPlayer()->getGuildId() != kNoId) {
        showTip(replaceStr(uiText(kTextInvitedInVain), kPlaceholder, inviter));
    } else if (std::string guild; names->queryGuildName(guildId, guild)) {
        showConfirmBox(fmt::format(kInvitesYou, inviter, guild))
            .onOk([this, inviterId, guildId] { onAcceptSomeoneWelcom(inviterId, guildId); })
            .onCancel([this, inviterId, guildId] { onRefuseSomeoneWelcom(inviterId, guildId); });
    }
    return 0;
}

unsigned GuildMgr::onGetAcceptWelcomeFeedback(const NET_SIS_guild_join_request_result& msg) {
    showCodeTip(kInvitationRefusals, msg.result);
    return 0;
}
