/*
 * Takes three kinds of server message and brings them to the banners. A deed goes through parse(),
 * which picks a parser by type; the parser asks awaitName(), awaitRole() or awaitBothNames() for
 * the names it needs. While a name is missing the broadcast lies in waiting_, and onGetName()
 * sends it through parse() again from the start. Announcements and the closing notice need no
 * names and go straight to the lower banner.
 */
#include "social/chat/HearSayMgr.h"

#include "foundation/base/Lists.h"
#include "foundation/text/StringMgr.h"
#include "social/chat/ChatLine.h"
#include "social/chat/HearSayLine.h"
#include "social/chat/SystemMsg.h"
#include "ui/text/TextHelpers.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

namespace {

constexpr int kTextServerClosing = 2030;

void announce(std::string_view text) {
    // The text has no values to fill in, so it becomes a single white piece, with its markup
    // characters escaped.
    SystemMsg::getInstance()->runMsg(replaceStr_X(text).markup, SystemMsg::eMsgType::Lower);
}

bool concerns(const HearSayChannel& deed, RoleId id) {
    // Only these two types carry a role in value1. For the others it is some other number, which
    // could equal an id by chance.
    const bool namesTwo = deed.type == HearSayType::Marriage || deed.type == HearSayType::Gift;
    return deed.roleId == id || (namesTwo && static_cast<RoleId>(deed.value1) == id);
}

} // namespace

HearSayMgr* HearSayMgr::getInstance() {
    return &singleton<HearSayMgr>();
}

// The connection is made here and not in Init(), so after Destroy() an arriving name still gets
// its waiting broadcasts parsed and shown.
HearSayMgr::HearSayMgr() : nameArrived_(NameMgr2::getInstance()->nameArrived.connect(this, &HearSayMgr::onGetName)) {}

void HearSayMgr::Init() {
    handlers_.add(this, &HearSayMgr::OnServerReceiveHearSay, &HearSayMgr::OnServer_Receive_Affiche_Info,
                  &HearSayMgr::OnServer_Inform_ServerClose);
}

void HearSayMgr::Destroy() {
    handlers_.clear();
}

void HearSayMgr::parse(const Info& info) {
    using enum HearSayType;
    // There is no default: a type that is not listed shows nothing.
    switch (info.type) {
    case EquipIdentified:
        return Parse_EquipIdent_To_String(info);
    case Marriage:
        return Parse_Marray_To_String(info);
    case MountRaised:
        return Parse_RideUp_To_String(info);
    case EquipStrengthened:
    case EquipStrengthened2:
    case EquipStrengthened3:
    case EquipStrengthened4:
    case EquipStrengthened5:
        return Parse_EquipStrength_To_String(info);
    case GuildFounded:
        return Parse_GuildCreat_To_String(info);
    case ItemUsed:
    case ItemUsed2:
    case ItemUsed3:
    case ItemUsed4:
    case ItemUsed5:
        return Parse_UseItem_To_String(info);
    case Castle:
        return Parse_SBK_To_String(info);
    case FixedMessage:
        return Parse_Index_To_String(info.value1);
    case Title:
    case Title2:
    case Title3:
        return Parse_Title_To_String(info);
    case Lottery:
        return Parse_LotteryInfo_To_String(info);
    case Vip:
        return Parse_VIP_To_String(info);
    case Gift:
        return Parse_SendGift_To_String(info);
    case SpecialItemUsed:
        return Parse_Special_Item_Used(info);
    case TournamentWon:
        return Parse_BiwuWin_To_String(info);
    case Mining:
        return ParseCaikuangeToString(info);
    case KillStreak:
        return Parse_KILL_PEOPLE(info);
    case ChestOpened:
        return Parse_KaiBaoXiang(info);
    case WorldBoss:
        return Parse_World_BOSS(info);
    }
}

std::optional<std::string> HearSayMgr::awaitName(const Info& info) {
    if (std::string name; NameMgr2::getInstance()->queryName(info.roleId, name))
        return name;
    waiting_.push_back(info);
    return std::nullopt;
}

std::optional<std::string> HearSayMgr::awaitRole(const Info& info) {
    return info.roleId == kNoId ? std::nullopt : awaitName(info);
}

std::optional<s_hearsay_info> HearSayMgr::awaitBothNames(Info info) {
    NameMgr2* names = NameMgr2::getInstance();
    // Both names are looked up before the results are judged, and one that is found stays in the
    // copy that waits. On the next round it is not empty and is not queried again.
    const bool hasFirst = !info.firstName.empty() || names->queryName(info.roleId, info.firstName);
    const bool hasSecond =
        !info.secondName.empty() || names->queryName(static_cast<RoleId>(info.value1), info.secondName);
    if (hasFirst && hasSecond)
        return info;
    waiting_.push_back(std::move(info));
    return std::nullopt;
}

void HearSayMgr::onGetName(RoleId id, const std::string&) {
    // parse() may append to waiting_ while this runs, as when the first name of a couple has
    // arrived and the second is still missing.
    takeMatching(
        waiting_, [id](const Info& info) { return concerns(info, id); }, [this](const Info& info) { parse(info); });
}

unsigned HearSayMgr::OnServerReceiveHearSay(const NET_SIS_HearSayChannel& msg, MessageReader& tail) {
    constexpr int32_t kNameBytes = NET_SIS_HearSayChannel::kGuildNameBytes;
    Info info{msg.deed};
    // For a new guild value1 is the length of the name in bytes, capped at the size of the field;
    // for the castle the full field is read.
    if (info.type == HearSayType::GuildFounded)
        info.guildName = tail.readUtf16Bytes(std::min(+info.value1, kNameBytes));
    else if (info.type == HearSayType::Castle)
        info.guildName = tail.readUtf16Bytes(kNameBytes);
    if (tail.ok())
        parse(info);
    return 0;
}

unsigned HearSayMgr::OnServer_Receive_Affiche_Info(const NET_SIS_role_char& msg, MessageReader& tail) {
    // Messages of the other channels are passed over here.
    if (ESendChatChannel{msg.channel} == ESendChatChannel::Announcement)
        announce(readChatText(tail));
    return 0;
}

unsigned HearSayMgr::OnServer_Inform_ServerClose(const NET_SIS_ShutDown_Time& msg) {
    if (msg.count > 0)
        announce(replaceStr(uiText(kTextServerClosing), kPlaceholder, msg.count));
    return 0;
}
