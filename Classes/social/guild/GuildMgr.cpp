/*
 * Keeps the client's record of the server's guilds and of the player's own guild, and changes it
 * as server messages arrive. init() registers the message handlers; destroy() removes them and
 * empties the lists and the own guild's description. Handlers store what a message brings in the
 * shared members and then usually ask the guild window to redraw. Names arrive separately through
 * the name manager's signals, and onGetName and onGetGuildName write them wherever a stored id
 * matches, so an id has to be stored before its name can find a place.
 */
#include "social/guild/GuildMgr.h"

#include "foundation/base/Lists.h"
#include "foundation/text/CutText.h"
#include "foundation/text/StringMgr.h"
#include "foundation/time/Clock.h"
#include "social/guild/GuildFrameUi.h"
#include "social/guild/GuildTexts.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

using namespace guild_texts;

namespace {

constexpr int kLevelUnknown = -1;
constexpr int kBaseMemberLimit = 40;
/// The own guild's limit and those of the list grow at different rates.
constexpr int kOwnMembersPerLevel = 15;
// A guild of level 5 has 10 * 5 + 40 = 90 places in the list, whereas takeFigures gives the own
// guild 15 * 5 + 40 = 115 at that level.
constexpr int kListedMembersPerLevel = 10;
constexpr unsigned kMostTextBytes = 512;
constexpr uint32_t kRefreshIntervalMilliseconds = 3000;

/// The names of the other posts follow it.
constexpr int kTextLeaderPost = 3;
constexpr int kTextNoPost = 11;
constexpr int kTextDonated = 2168;
constexpr int kTextNoPermission = 2159;
constexpr int kTextGuildFull = 2138;
constexpr int kTextNameTaken = 2135;
constexpr int kTextLeaderMustStay = 2162;

enum Failure { kNoPermission = 5, kGuildFull = 10, kNameTaken = 26, kLeaderMustStay = 35 };
constexpr CodeText kFailures[] = {{kNoPermission, kTextNoPermission},
                                  {kGuildFull, kTextGuildFull},
                                  {kNameTaken, kTextNameTaken},
                                  {kLeaderMustStay, kTextLeaderMustStay}};

// The count is capped at the limit, so 95 members against a limit of 90 become 90; the unary plus
// makes it an int, as std::min needs two arguments of one type. Symbol and applied keep their
// defaults, so a newly received list starts without either.
GuildInfo toGuildInfo(const WireGuild& record) {
    const int limit = kListedMembersPerLevel * record.level + kBaseMemberLimit;
    return {.guildId = record.guildId,
            .name = record.name.str(),
            .leaderName = record.leaderName.str(),
            .memberCount = std::min(+record.memberCount, limit),
            .memberLimit = limit,
            .level = record.level,
            .listNumber = record.listNumber,
            .extra = record.extra};
}

} // namespace

GuildMgr* GuildMgr::getInstance() {
    return &singleton<GuildMgr>();
}

// The name signals are connected at construction and stay so through destroy(), unlike the message
// handlers, which come and go with init() and destroy().
GuildMgr::GuildMgr()
    : nameArrived_(NameMgr2::getInstance()->nameArrived.connect(this, &GuildMgr::onGetName)),
      guildNameArrived_(NameMgr2::getInstance()->guildNameArrived.connect(this, &GuildMgr::onGetGuildName)) {}

void GuildMgr::init() {
    handlers_.add(this, &GuildMgr::onServerFretchAllGuild, &GuildMgr::onServerJoinGuildRecruit,
                  &GuildMgr::onServerLeaveGuildRecruit, &GuildMgr::onServerGuildSymbol, &GuildMgr::onInitLocalGuild,
                  &GuildMgr::onGetGuildMember, &GuildMgr::onLeaveGuild, &GuildMgr::onGuildUpgrade,
                  &GuildMgr::onGuildModify, &GuildMgr::onGuildDonate, &GuildMgr::onGuildUpdate,
                  &GuildMgr::onGuildMemberModify, &GuildMgr::onJoinLevelModify, &GuildMgr::onNewMemberJoin,
                  &GuildMgr::onGetGuildTenet, &GuildMgr::onGuildContributionChanged, &GuildMgr::onGuildBring,
                  &GuildMgr::onWantJoinList, &GuildMgr::onRemoteGuildChanged, &GuildMgr::onGuildFire,
                  &GuildMgr::onGuildTurnover, &GuildMgr::onGuildMoneyChanged, &GuildMgr::onGuildFailedDisposal,
                  &GuildMgr::onGuildDisAgreeJoin, &GuildMgr::onGuildNewPlayerJoinToAll, &GuildMgr::onGetSomeoneWelcome,
                  &GuildMgr::onGetAcceptWelcomeFeedback);
    registerSiegeHandlers();
    // destroy() does not touch the join level, so the value of the previous role is dropped here.
    joinLevel_ = 0;
    own_.level = kLevelUnknown;
}

void GuildMgr::destroy() {
    guilds_.clear();
    siegeSignUps_.clear();
    resetCastle();
    forgetOwnGuild();
    handlers_.clear();
}

void GuildMgr::forgetOwnGuild() {
    own_ = {};
    localMember_ = {};
    members_.clear();
    // Has to be emptied together with the members: onGetName erases an id only when it finds the
    // member, so a leftover id would keep the set from ever becoming empty.
    awaitedNames_.clear();
    joinRequests_.clear();
    notice_.clear();
    symbol_.clear();
}

void GuildMgr::getStateAskFor(std::vector<GuildInfo>& out) const {
    std::ranges::copy_if(guilds_, std::back_inserter(out), &GuildInfo::applied);
}

GuildInfo GuildMgr::findGuildDate(uint32_t guildId) const {
    const GuildInfo* guild = findIn(guilds_, guildId, &GuildInfo::guildId);
    return guild ? *guild : GuildInfo{};
}

// The pointer leads into members_ and holds only until that vector changes; findGuildMember hands
// out a copy instead.
const GuildMemberInfo* GuildMgr::findMember(RoleId roleId) const {
    return findIn(members_, roleId, &GuildMemberInfo::roleId);
}

guildRecrguitInfo* GuildMgr::findJoinRequest(RoleId roleId) {
    return findIn(joinRequests_, roleId, &guildRecrguitInfo::roleId);
}

GuildMemberInfo GuildMgr::findGuildMember(RoleId roleId) const {
    const GuildMemberInfo* member = findMember(roleId);
    return member ? *member : GuildMemberInfo{};
}

GuildMemberInfo GuildMgr::getLocalPlayerInfo() const {
    return localPlayer() ? findGuildMember(localPlayer()->getId()) : GuildMemberInfo{};
}

RoleId GuildMgr::get_Member(EGuildMemberPos position) const {
    const GuildMemberInfo* member = findIn(members_, position, &GuildMemberInfo::position);
    return member ? member->roleId : kNoId;
}

// The posts' texts are consecutive from the leader's: Leader (1) gives 3 + 1 - 1 = 3, and
// ThirdOfficer (5) gives 3 + 5 - 1 = 7. Member and Unknown lie below the range and get the text
// for no post.
std::string GuildMgr::getPosStrByIndex(EGuildMemberPos position) {
    if (position < EGuildMemberPos::Leader || position > EGuildMemberPos::ThirdOfficer)
        return uiText(kTextNoPost);
    return uiText(kTextLeaderPost + static_cast<int>(position) - static_cast<int>(EGuildMemberPos::Leader));
}

std::string GuildMgr::readGuildText(MessageReader& tail) {
    return cutToBytes(tail.readTerminatedUtf16(), kMostTextBytes);
}

void GuildMgr::showWindowPage(GuildPage page) {
    if (GuildFrameUi* window = findUi<GuildFrameUi>(); window && isUiOpen(GuildFrameUi::kTag))
        window->showUi(page);
}

void GuildMgr::refreshThrottled() {
    const uint32_t now = Clock::unixMilliseconds();
    // Unsigned subtraction stays right when the 32-bit millisecond count wraps: from 4294967000 to
    // 3000 it gives 3296, which is above 3000 and redraws. A difference of exactly 3000 does not.
    if (now - lastRefreshMilliseconds_ > kRefreshIntervalMilliseconds) {
        GuildFrameUi::updateDisplay();
        lastRefreshMilliseconds_ = now;
    }
}

// One role can be an applicant, the leader, a member and a holder in the castle's record, so each
// place is checked independently of the others.
void GuildMgr::onGetName(RoleId roleId, const std::string& name) {
    if (guildRecrguitInfo* request = findJoinRequest(roleId)) {
        request->name = name;
        GuildFrameUi::updateDisplay();
    }
    if (roleId == own_.leaderId)
        own_.leaderName = name;
    if (GuildMemberInfo* member = findIn(members_, roleId, &GuildMemberInfo::roleId)) {
        member->name = name;
        awaitedNames_.erase(roleId);
        // A long member list brings many names, so the redraw waits until the last awaited one is
        // in.
        if (awaitedNames_.empty())
            refreshThrottled();
    }
    nameCastleRole(roleId, name);
}

void GuildMgr::onGetGuildName(uint32_t guildId, const std::string& name) {
    if (guildId == own_.guildId) {
        own_.name = name;
        refreshThrottled();
    }
    nameCastleOwner(guildId, name);
}

unsigned GuildMgr::onServerFretchAllGuild(const NET_SIS_get_all_guild_info& msg, MessageReader& tail) {
    const auto records = tail.readList<WireGuild>(msg.count);
    // Checked before anything is cleared, so a message that cannot be read in full leaves the
    // previous list and sign-ups standing.
    if (!tail.ok())
        return 0;
    guilds_.clear();
    siegeSignUps_.clear();
    for (const WireGuild& record : records) {
        guilds_.push_back(toGuildInfo(record));
        // Copied before the sort below, so the sign-ups keep the server's order and do not depend
        // on positions in guilds_.
        if (record.signedUpForSiege)
            siegeSignUps_.push_back(guilds_.back());
    }
    // Guilds with equal member counts stay in the order in which the server sent them.
    std::ranges::stable_sort(guilds_, std::greater{}, &GuildInfo::memberCount);
    GuildFrameUi::updateDisplay();
    return 0;
}

unsigned GuildMgr::onServerGuildSymbol(const NET_SIS_get_guild_symbol& msg, MessageReader& tail) {
    const std::string text = readGuildText(tail);
    // The own guild's symbol goes to symbol_ alone; its entry in guilds_ is left as it was.
    if (msg.guildId == own_.guildId) {
        symbol_ = text;
    } else {
        for (GuildInfo& guild : guilds_) {
            if (guild.guildId == msg.guildId)
                guild.symbol = text;
        }
    }
    GuildFrameUi::updateDisplay();
    return 0;
}

void GuildMgr::takeFigures(const WireGuildFigures& figures) {
    own_.level = figures.level;
    own_.standing = figures.standing;
    own_.memberCount = figures.memberCount;
    own_.memberLimit = kOwnMembersPerLevel * figures.level + kBaseMemberLimit;
    own_.funds = figures.funds;
}

unsigned GuildMgr::onInitLocalGuild(const NET_SIS_get_role_init_state_guild& msg) {
    takeFigures(msg.figures);
    // Both ids are set before the name queries below, because onGetGuildName and onGetName compare
    // incoming names with them.
    own_.guildId = msg.guildId;
    own_.leaderId = msg.leaderId;
    own_.extra = msg.extra;
    joinLevel_ = msg.figures.joinLevel;

    NameMgr2* names = NameMgr2::getInstance();
    // A name that is available at once takes the same path as one that arrives later, so the
    // castle's owner gets it too.
    if (std::string name; names->queryGuildName(own_.guildId, name))
        onGetGuildName(own_.guildId, name);
    sendMessage(NET_SIC_get_guild_tenet{});
    sendMessage(NET_SIC_guild_get_all_member{});
    names->queryName(own_.leaderId, own_.leaderName);

    if (LocalPlayer* player = localPlayer()) {
        // The page depends on the guild id that the role had before this message, so this must
        // come before setGuild: a role without a guild is shown the list, others the information
        // page.
        showWindowPage(player->getGuildId() == kNoId ? GuildPage::List : GuildPage::Information);
        player->setGuild(own_.guildId);
        player->guildPosition = static_cast<int>(msg.position);
    }
    GuildFrameUi::updateDisplay();
    return 0;
}

unsigned GuildMgr::onGuildUpgrade(const NET_SIS_guild_upgrade& msg) {
    own_.level = msg.level;
    GuildFrameUi::updateDisplay();
    return 0;
}

unsigned GuildMgr::onGuildUpdate(const NET_SIS_synchronize_guild_info& msg) {
    takeFigures(msg.figures);
    GuildFrameUi::updateDisplay();
    notifyUi(&GuildFrameUi::updateInternal);
    return 0;
}

// Both messages carry the notice in their tail, which is all that onGetGuildTenet reads, so an
// empty message serves as its first argument.
unsigned GuildMgr::onGuildModify(const NET_SIS_guild_tenet_change_broad&, MessageReader& tail) {
    return onGetGuildTenet({}, tail);
}

unsigned GuildMgr::onGetGuildTenet(const NET_SIS_get_guild_tenet&, MessageReader& tail) {
    notice_ = readGuildText(tail);
    GuildFrameUi::updateDisplay();
    return 0;
}

unsigned GuildMgr::onGuildBring(const NET_SIS_guild_symbol_broad&, MessageReader& tail) {
    symbol_ = readGuildText(tail);
    return 0;
}

// Reports the outcome only; the funds themselves change through onGuildMoneyChanged or
// takeFigures.
unsigned GuildMgr::onGuildDonate(const NET_SIS_Guild_donate_fund& msg) {
    if (msg.result == 0) {
        showTipText(kTextDonated);
        GuildFrameUi::updateDisplay();
    } else if (msg.result == NET_SIS_Guild_donate_fund::kAlreadyToday) {
        showTip(kOfferedToday);
    } else {
        runMsgError(kMessageName<NET_SIS_Guild_donate_fund>, msg.result);
    }
    return 0;
}

unsigned GuildMgr::onGuildMoneyChanged(const NET_SIS_Guild_msg& msg) {
    // The sum is made in 64 bits and then clamped, as an int could overflow: 2147483000 plus 1000
    // ends at 2147483647.
    own_.funds = static_cast<int>(std::clamp<int64_t>(int64_t{own_.funds} + msg.fundsChange, INT32_MIN, INT32_MAX));
    GuildFrameUi::updateDisplay();
    return 0;
}

unsigned GuildMgr::onGuildFailedDisposal(const NET_SIS_guild_failed_disposal& msg) {
    showCodeTip(kFailures, msg.result);
    return 0;
}
