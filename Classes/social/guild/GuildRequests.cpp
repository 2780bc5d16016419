// The guild manager's requests, with the checks that the client makes before it sends them.
#include "social/guild/GuildMgr.h"

#include "foundation/text/FilterMgr.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/Utf.h"
#include "items/inventory/PackageManager.h"
#include "items/model/Item.h"
#include "social/guild/GuildTexts.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace guild_texts;

namespace {

constexpr ItemTypeId kGuildCharter = 1400060;
// The upgrade is refused from this level on, although the cost table reaches one step further.
constexpr int kTopLevel = 10;
/// It doubles with every level, up to the cost of level 11.
constexpr int kFirstUpgradeCost = 10000;
// Steps 0 to 10 stand for levels 1 to 11. The largest cost, 10000 << 10 = 10240000, still fits an
// int; many more steps would not.
constexpr unsigned kCostSteps = 11;

// The limits count UTF-16 units, not bytes or characters: a Chinese character of the basic plane
// counts one, an emoji outside it two.
constexpr unsigned kMostNameUnits = 6;
constexpr int kMostNameBytes = 100;
constexpr unsigned kMostSymbolUnits = 20;
constexpr unsigned kMostNoticeUnits = 50;

constexpr int kTextNoCharter = 1;
constexpr int kTextTopLevel = 56;
constexpr int kTextTooFewFunds = 58;
constexpr int kTextTooLong = 89;
constexpr int kTextEmpty = 2047;
constexpr int kTextSuccessorOffline = 2163;

/// Tells the player what is wrong with a text that cannot be sent.
bool acceptText(const std::string& text, unsigned mostUnits) {
    // The first check that fails gives the only tip. The limit itself is still allowed: with 6
    // units a name of 6 passes and one of 7 is too long.
    if (text.empty())
        showTipText(kTextEmpty);
    else if (utf16Length(text) > mostUnits)
        showTip(replaceStr(uiText(kTextTooLong), "***", mostUnits));
    else if (FilterMgr::getInstance()->IsNameInNameFilterFile(text) != FilterMgr::kAccepted)
        showTipText(kTextBannedWord);
    else
        return true;
    return false;
}

// Takes the request's fixed part and puts the text behind it. If acceptText turns the text down it
// has already told the player why, and nothing is sent.
void sendText(MessageWriter request, const std::string& text, unsigned mostUnits) {
    if (acceptText(text, mostUnits))
        sendMessage(request.appendTerminatedUtf16(text).appendZeros(1));
}

} // namespace

void GuildMgr::sendAllGuildRequest(bool flag) {
    sendMessage(NET_SIC_get_all_guild_info{.flag = flag});
}

void GuildMgr::sendGuildSymbol(uint32_t guildId) {
    sendMessage(NET_SIC_get_guild_symbol{.guildId = guildId});
}

void GuildMgr::sendJoinGuild(uint32_t guildId) {
    // The applied mark is not set here but in onServerJoinGuildRecruit, once the server has
    // agreed.
    if (const LocalPlayer* player = localPlayer())
        sendMessage(NET_SIC_join_guild_recruit{.roleId = player->getId(), .guildId = guildId});
}

void GuildMgr::sendCancelGuild() {
    if (const LocalPlayer* player = localPlayer())
        sendMessage(NET_SIC_leave_guild_recruit{.roleId = player->getId()});
}

void GuildMgr::sendCreateGuild(const std::string& name) {
    // The charter is looked up first, since its serial goes into the request; without one the name
    // is not even checked.
    const f_item* charter = PackageManager::getInstance()->getItemOfType(EICT_Bag, kGuildCharter);
    if (!charter)
        return showTipText(kTextNoCharter);
    if (!acceptText(name, kMostNameUnits))
        return;
    // A guild's name has to pass this second filter call as well, which the symbol and the notice
    // do not. Both failures show the same text.
    if (FilterMgr::getInstance()->IsNameLegal(name, kMostNameBytes, 1) != FilterMgr::kAccepted)
        return showTipText(kTextBannedWord);
    sendMessage(MessageWriter(NET_SIC_guild_create{.charterSerial = charter->serial()}).appendTerminatedUtf16(name));
}

void GuildMgr::sendLeaveGuild() {
    sendMessage(NET_SIC_guild_leave{});
}

void GuildMgr::sendUpgradeGuild() {
    // Level and funds are compared with the local record, and neither is changed here. At the top
    // level the funds no longer matter.
    if (own_.level >= kTopLevel)
        return showTipText(kTextTopLevel);
    if (own_.funds < upgradeCost(own_.level))
        return showTipText(kTextTooFewFunds);
    sendMessage(NET_SIC_upgrede_level{});
}

int GuildMgr::upgradeCost(int level) {
    // Below level 1 the step wraps round, out of the table.
    const auto step = static_cast<uint8_t>(level - 1);
    // Level 1 is step 0 and costs 10000, level 3 is step 2 and costs 40000. Level 0 becomes step
    // 255 and level 12 step 11; both lie outside the table and give 0.
    return step < kCostSteps ? kFirstUpgradeCost << step : 0;
}

void GuildMgr::sendGuildDonate(int kind) {
    // The kind travels as one byte, so only values from 0 to 255 arrive unchanged.
    sendMessage(NET_SIC_Guild_donate_fund{.kind = static_cast<uint8_t>(kind)});
}

void GuildMgr::sendGuildBring(const std::string& text) {
    sendText(NET_SIC_guild_symbol{}, text, kMostSymbolUnits);
}

void GuildMgr::sendModifyGuild(const std::string& text) {
    sendText(NET_SIC_guild_tenet_change{}, text, kMostNoticeUnits);
}

void GuildMgr::sendModifyLevel(int level) {
    // The level is sent as given. Its range is checked where it is typed in, in
    // GuildShengHeNode::shezhidengji.
    sendMessage(NET_SIC_Modify_ApplyLevel{.level = level});
}

void GuildMgr::sendWantJoinList() {
    sendMessage(NET_SIC_query_guild_recruit{});
}

void GuildMgr::sendSomebodyJoin(RoleId roleId) {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    // Only the plain member is stopped here, by the position on the player's own role. The id 0 is
    // passed over without a tip.
    if (EGuildMemberPos{player->guildPosition} == EGuildMemberPos::Member)
        showTip(kCannotRecruit);
    else if (roleId != 0)
        sendMessage(NET_SIC_agree_join{.roleId = roleId});
}

void GuildMgr::sendSomebodyRefuse(RoleId roleId) {
    // The post is not looked at here; the buttons of the applicants' page do that before they
    // call.
    sendMessage(NET_SIC_noagree_join{.roleId = roleId});
}

void GuildMgr::sendWelcomeSomeOne(RoleId roleId) {
    sendMessage(NET_SIC_guild_join_request{.roleId = roleId});
}

void GuildMgr::sendAcceptSomeonesWelcome(RoleId inviterId, uint32_t guildId) {
    sendMessage(
        NET_SIC_guild_join_request_result{.answer = GuildAnswer::Accept, .inviterId = inviterId, .guildId = guildId});
}

void GuildMgr::onRefuseSomeoneWelcom(RoleId inviterId, uint32_t guildId) {
    // Acceptance and refusal share one message and differ in the answer alone. Both ids come from
    // the invitation, so that the server can match it.
    sendMessage(
        NET_SIC_guild_join_request_result{.answer = GuildAnswer::Refuse, .inviterId = inviterId, .guildId = guildId});
}

void GuildMgr::sendGuildFire(RoleId roleId) {
    sendMessage(NET_SIC_guild_kick{.roleId = roleId});
}

void GuildMgr::sendGuildAppoint(RoleId roleId, EGuildMemberPos position) {
    if (!localPlayer())
        return;
    if (roleId == localPlayer()->getId())
        return showTip(kNotYourself);
    // The role must be in the local member list, so that list has to be loaded before anybody can
    // be appointed or dismissed.
    if (!findMember(roleId))
        return showTip(kNoSuchMember);
    sendMessage(NET_SIC_guild_appoint{.roleId = roleId, .position = position});
}

void GuildMgr::sendGuildDismiss(RoleId roleId) {
    if (!findMember(roleId))
        return showTip(kNoSuchMember);
    // There is no message for a dismissal: it is an appointment to the lowest post, Member.
    sendMessage(NET_SIC_guild_appoint{.roleId = roleId, .position = EGuildMemberPos::Member});
}

void GuildMgr::sendTrunover(RoleId roleId, const std::string& name) {
    if (name.empty() || !localPlayer())
        return;
    if (roleId == localPlayer()->getId())
        return showTip(kNotYourself);
    // The name serves the question only. The callback keeps the id and no pointer to the member,
    // since the list may change while the box is open.
    showConfirmBox(fmt::format(kAskHandOver, name)).onOk([this, roleId] { confirmTrunover(roleId); });
}

void GuildMgr::confirmTrunover(RoleId roleId) {
    // The successor is looked up after the confirmation, so somebody who left the guild or went
    // offline in the meantime is still caught.
    const GuildMemberInfo* successor = findMember(roleId);
    if (!successor)
        return showTip(kNoSuchMember);
    if (!successor->online)
        return showTipText(kTextSuccessorOffline);
    sendMessage(NET_SIC_guild_trunover{.roleId = roleId});
}
