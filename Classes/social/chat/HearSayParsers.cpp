/*
 * Each parser words one kind of broadcast: it chooses a template, gets the role names, looks up
 * items, monsters or maps, and hands the filled line to show() or showAlsoInChat(). What value1 to
 * value3 mean depends on the kind. Templates come from the table Msg through fillMsg(), or from
 * the string table through replaceStr_X(). A parser that had to wait for a name is run again from
 * its beginning, so nothing may be shown or played before the awaited names are there.
 */
#include "foundation/base/Lists.h"
#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemDisplay.h"
#include "items/inventory/PackageManager.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/HearSayLine.h"
#include "social/chat/HearSayMgr.h"
#include "social/chat/SystemMsg.h"
#include "ui/UiSounds.h"
#include "ui/helpers/Quality.h"
#include "world/effects/Huabanyu.h"
#include "world/map/MapManager.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>

namespace {

// Rows of the table Msg. Where a value of the broadcast chooses the row, the pairs are that value and the row.
using Choices = std::initializer_list<std::pair<int, int>>;
constexpr Choices kMsgIdentified{{0, 3003}, {1, 3004}};
// Only these exact levels are announced: 10 gives row 3014, while 9 or 11 finds no row and the
// broadcast is dropped.
constexpr Choices kMsgStrengthened{{15, 3007}, {10, 3014}, {6, 3015}};
constexpr Choices kMsgCastle{{0, 2004}, {1, 2003}};
constexpr Choices kMsgTitle{{0, 3008}, {1, 3009}, {2, 3010}, {3, 3011}, {4, 3012}, {5, 3013}};
constexpr Choices kMsgTournament{{1, 1209}, {0, 1210}};
constexpr Choices kMsgMountRaised{{1, 3025}, {2, 3026}, {3, 3027}, {4, 3028}};
constexpr int kMsgVip = 2100;
constexpr int kMsgTopVip = 2102;
constexpr int kMsgItemUsedOnMap = 2103;
constexpr int kMsgLottery = 3001;
constexpr int kMsgGift = 3002;
constexpr int kMsgMarriage = 3005;
constexpr int kMsgGuildFounded = 3006;
constexpr int kMsgSpecialItem = 3016;
constexpr int kMsgItemUsedInTown = 3031;

// Texts of the string table.
constexpr int kTextWorldBoss = 55;
constexpr int kTextChestOpened = 59;
constexpr int kTextMining = 301;
// Indexed by mount stage. It needs one entry more than kMsgMountRaised has rows, because a line
// names the stage before as well as the new one.
constexpr std::array kTextMountStages{121, 115, 116, 117, 120};

constexpr int kTopVipLevel = 10;
constexpr int kUseOnMap = 1;
constexpr int kUseWithoutPlace = 2;
constexpr int kTownMap = 2;

constexpr auto kGreen = "#00ff00";
constexpr auto kLeadGreen = "#00FF00";
constexpr auto kRed = "#ff0000";
constexpr auto kBlue = "#0000FF";
constexpr auto kWhite = "#ffffff";

/// What is said, and heard, for a number of kills from `least` to `most`.
struct KillPraise {
    int64_t least;
    int64_t most;
    int textId;
    const char* sound = nullptr;
};
constexpr int64_t kAnyNumber = kNoId - 1;
// A streak is praised at exactly 3 and exactly 6, then at every number from 10 up; 4 or 8 finds no
// entry.
constexpr KillPraise kStreakPraises[] = {
    {3, 3, 2021, "NPCTalk/dashatesha"},
    {6, 6, 2022, "NPCTalk/wurennengdang"},
    {10, kAnyNumber, 2023, "NPCTalk/chaoshen"},
};
// These ranges leave no gap from 3 upwards, so 7 kills find the middle entry.
constexpr KillPraise kKillCountPraises[] = {{3, 5, 2148}, {6, 9, 2149}, {10, kAnyNumber, 2150}};
constexpr std::array kStreakMaps{MapId{0xAF1FE6CC}, MapId{0xDFF4BB1F}};

// Null when no range holds the number. The entries are tried in order, so ranges should not
// overlap.
const KillPraise* praiseFor(std::span<const KillPraise> praises, int64_t kills) {
    return findIf(praises, [kills](const KillPraise& praise) { return kills >= praise.least && kills <= praise.most; });
}

std::optional<int> choose(Choices choices, int value) {
    const auto* found = findIn(choices, value, &std::pair<int, int>::first);
    return found ? std::optional(found->second) : std::nullopt;
}

// Only the first row counts. No row gives an empty string, which several callers take as a sign to
// show nothing.
std::string lookUp(std::string_view sql, int id, const char* column) {
    Query query(sql, id);
    const Row* row = query.next();
    return row ? row->text(column) : "";
}

std::string monsterName(int typeId) {
    return lookUp("SELECT * FROM CreatureInfo WHERE AnimaterId = ?1", typeId, "CreatureName");
}

std::string itemOrEquipName(int value) {
    const auto typeId = static_cast<ItemTypeId>(value);
    PackageManager* package = PackageManager::getInstance();
    return isEquipType(typeId) ? package->getEquipTypeData(typeId).name : package->getItemTypeData(typeId).name;
}

const char* starColor(int typeId) {
    return get_StarLevel_color(get_item_StarLevel(static_cast<ItemTypeId>(typeId)));
}

/// An empty line when the table has no such template.
HearSayLine fillMsg(int msgId, std::initializer_list<HearSayValue> values = {}) {
    const std::string pattern = lookUp("SELECT * FROM Msg WHERE ID = ?1", msgId, "Msg");
    // A row whose text is empty is treated and logged like a missing one.
    if (!pattern.empty())
        return replaceStr_X(pattern, values);
    logError("the table Msg has no row {}", msgId);
    return {};
}

// The upper banner is the default; it refuses a line whose markup is already waiting in its queue.
void show(const HearSayLine& line, SystemMsg::eMsgType banner = SystemMsg::eMsgType::Upper) {
    // fillMsg() returns an empty line for a missing template, and this check keeps it from taking
    // up a turn on the banner.
    if (!line.markup.empty())
        SystemMsg::getInstance()->runMsg(line.markup, banner);
}

void showAlsoInChat(const HearSayLine& line) {
    show(line);
    // The chat gets the plain words, as the markup is made for the banner.
    if (!line.text.empty())
        ChatMgr::getInstance()->showSystemLine(line.text);
}

/// A line that begins with the role and goes on to name an item, unless that has no name.
void showItemWon(const HearSayValue& role, int msgId, int typeId) {
    const std::string item = lookUp("SELECT * FROM PackageData WHERE TypeId = ?1", typeId, "Name");
    // The empty placeholder is found at the very start of the template, so the role is written
    // first and the search for "***" begins with the whole template still ahead.
    if (!item.empty())
        show(fillMsg(msgId, {role, {"***", item, starColor(typeId)}}));
}

} // namespace

// When no row matches, the result is false and the caller's string is left as it was.
bool HearSayMgr::GetMapNameByID(int mapId, std::string& name) {
    for (const Row& row : Query("SELECT * FROM Mapinfo")) {
        // Ids are compared as unsigned numbers: a map id above the range of int arrives here
        // negative, and the cast restores it.
        if (row.unsignedInteger("id") == static_cast<uint32_t>(mapId)) {
            name = row.text("mapname");
            return true;
        }
    }
    return false;
}

void HearSayMgr::Parse_EquipIdent_To_String(const Info& info) {
    // The row is chosen before the name is asked for, so a broadcast without a row never enters
    // waiting_.
    const auto msgId = choose(kMsgIdentified, info.value2);
    if (const auto name = msgId ? awaitRole(info) : std::nullopt)
        showItemWon({"", *name, kGreen}, *msgId, info.value1);
}

void HearSayMgr::Parse_LotteryInfo_To_String(const Info& info) {
    if (const auto name = awaitRole(info))
        showItemWon({"", *name, kLeadGreen}, kMsgLottery, info.value1);
}

void HearSayMgr::Parse_Marray_To_String(const Info& info) {
    // awaitBothNames() does not check for kNoId itself, so a marriage that lacks one of its roles
    // is stopped here.
    if (info.roleId == kNoId || static_cast<RoleId>(info.value1) == kNoId)
        return;
    if (const auto couple = awaitBothNames(info))
        CombineToRunMsg2(couple->firstName, kMsgMarriage, couple->secondName);
}

void HearSayMgr::Parse_SendGift_To_String(const Info& info) {
    if (const auto gift = awaitBothNames(info)) {
        CombineToRunMsg2(gift->firstName, kMsgGift, gift->secondName);
        // Runs once for a gift, however often it had to wait, because awaitBothNames() gives a
        // value only when both names are known.
        Huabanyu::getInstance()->run();
    }
}

void HearSayMgr::CombineToRunMsg2(const std::string& firstName, int msgId, const std::string& secondName) {
    // "**" also matches the first two asterisks of "***", so the template must hold the shorter
    // run first. In "** weds ***" the first name takes position 0; the rest, " weds ***", has
    // "***" at position 6 for the second name.
    show(fillMsg(msgId, {{"**", firstName, kGreen}, {"***", secondName, kGreen}}));
}

void HearSayMgr::Parse_RideUp_To_String(const Info& info) {
    const auto name = awaitRole(info);
    const auto msgId = choose(kMsgMountRaised, info.value1);
    if (!name || !msgId)
        return;
    // choose() has let through only 1 to 4, which keeps both indexes inside the array. Stage 2
    // names text 115 as the old stage and 116 as the new one.
    const auto stage = static_cast<size_t>(info.value1);
    showAlsoInChat(fillMsg(*msgId, {{"**", *name, kGreen},
                                    {"***", uiText(kTextMountStages[stage - 1]), kGreen},
                                    {"****", uiText(kTextMountStages[stage]), kGreen}}));
}

void HearSayMgr::Parse_EquipStrength_To_String(const Info& info) {
    // An equipment broadcast without an item is dropped before its role's name is asked for.
    if (static_cast<ItemTypeId>(info.value1) == kNoId)
        return;
    const auto name = awaitRole(info);
    const auto msgId = choose(kMsgStrengthened, info.value2);
    if (!name || !msgId)
        return;
    const std::string equipment = lookUp("SELECT * FROM EquipData WHERE typeId = ?1", info.value1, "Name");
    if (!equipment.empty())
        show(fillMsg(*msgId, {{"**", *name, kGreen}, {"***", equipment, starColor(info.value1)}}));
}

void HearSayMgr::Parse_GuildCreat_To_String(const Info& info) {
    // The guild's name came with the message, so only the founder's name may have to be waited
    // for.
    if (const auto name = awaitRole(info))
        CombineToRunMsg2(*name, kMsgGuildFounded, info.guildName);
}

void HearSayMgr::Parse_UseItem_To_String(const Info& info) {
    const auto name = awaitRole(info);
    // With kUseOnMap in value2 the use is told for whatever map value1 names; with another value2
    // only when value1 is the town map.
    if (!name || (info.value2 != kUseOnMap && info.value1 != kTownMap))
        return;
    const int msgId = info.value2 == kUseOnMap ? kMsgItemUsedOnMap : kMsgItemUsedInTown;
    const HearSayValue role{"**", *name, kGreen};
    if (info.value2 == kUseWithoutPlace)
        showAlsoInChat(fillMsg(msgId, {role}));
    else if (std::string map; GetMapNameByID(info.value1, map) && !map.empty())
        showAlsoInChat(fillMsg(msgId, {role, {"***", map, kWhite}}));
}

void HearSayMgr::Parse_SBK_To_String(const Info& info) {
    // The guild's name is all the line needs, so it never waits and the method can be static.
    if (const auto msgId = choose(kMsgCastle, info.value2))
        show(fillMsg(*msgId, {{"***", info.guildName, kGreen}}));
}

void HearSayMgr::Parse_Index_To_String(int msgId) {
    // The lower banner takes repeats, so the same fixed message can be queued several times.
    show(fillMsg(msgId), SystemMsg::eMsgType::Lower);
}

void HearSayMgr::Parse_Title_To_String(const Info& info) {
    const auto msgId = choose(kMsgTitle, info.value1);
    if (const auto name = msgId ? awaitRole(info) : std::nullopt)
        show(fillMsg(*msgId, {{"***", *name, kGreen}}));
}

void HearSayMgr::Parse_VIP_To_String(const Info& info) {
    const auto name = awaitRole(info);
    const int level = info.value1;
    // Levels 1 to 9 share a template that also shows the number; level 10 has its own, filled with
    // the name alone. Anything else is dropped.
    if (!name || level < 1 || level > kTopVipLevel)
        return;
    const HearSayValue role{"***", *name, kGreen};
    show(level == kTopVipLevel ? fillMsg(kMsgTopVip, {role})
                               : fillMsg(kMsgVip, {role, {"**", std::to_string(level), kGreen}}));
}

void HearSayMgr::Parse_Special_Item_Used(const Info& info) {
    if (const auto name = awaitRole(info)) {
        // The placeholders grow from one asterisk to three, and the template must keep that order,
        // as a shorter run is also found inside a longer one.
        showAlsoInChat(fillMsg(kMsgSpecialItem, {{"*", *name, kGreen},
                                                 {"**", itemOrEquipName(info.value1), kRed},
                                                 {"***", itemOrEquipName(info.value2), starColor(info.value2)}}));
    }
}

void HearSayMgr::Parse_BiwuWin_To_String(const Info& info) {
    // A value other than 0 and 1 is itself taken as the row: 1 shows row 1209, 0 shows row 1210,
    // and 1215 would show row 1215.
    if (const auto name = awaitRole(info))
        showAlsoInChat(fillMsg(choose(kMsgTournament, info.value1).value_or(+info.value1), {{"**", *name, kGreen}}));
}

void HearSayMgr::ParseCaikuangeToString(const Info& info) {
    if (const auto name = awaitName(info))
        show(replaceStr_X(uiText(kTextMining), {{"**", *name, kGreen}, {"***", std::to_string(info.value1), kWhite}}));
}

void HearSayMgr::Parse_KILL_PEOPLE(const Info& info) {
    // Only the killer's name is waited for; the victim's must be known when the broadcast is
    // parsed.
    const auto killer = awaitRole(info);
    std::string victim;
    if (!killer || !NameMgr2::getInstance()->queryName(static_cast<RoleId>(info.value2), victim))
        return;
    const auto praise = [&killer](int textId, const std::string& value) {
        show(replaceStr_X(uiText(textId), {{"", *killer, kLeadGreen}, {"***", value, kBlue}}));
    };

    // The two praises are independent. With value1 at 3 and value3 at 7, a streak map plays the
    // sound, shows text 2021 with "3" and then queues text 2149 with the victim's name; on another
    // map only the second appears.
    const KillPraise* streak = praiseFor(kStreakPraises, info.value1);
    if (streak && std::ranges::count(kStreakMaps, MapManager::getInstance()->getCurMapId()) > 0) {
        playSound(streak->sound);
        praise(streak->textId, std::to_string(info.value1));
    }
    // The cast reads the total as unsigned, so a count beyond the range of int does not turn
    // negative and miss the last range.
    if (const KillPraise* total = praiseFor(kKillCountPraises, static_cast<uint32_t>(info.value3)))
        praise(total->textId, victim);
}

void HearSayMgr::Parse_KaiBaoXiang(const Info& info) {
    if (const auto name = awaitRole(info)) {
        // A monster without a row gives an empty name. Its placeholder is then removed and nothing
        // is put there, and the rest of the line is still shown.
        show(replaceStr_X(uiText(kTextChestOpened), {{"*", *name, kGreen},
                                                     {"**", monsterName(info.value1), kRed},
                                                     {"***", itemOrEquipName(info.value2), starColor(info.value2)}}));
    }
}

void HearSayMgr::Parse_World_BOSS(const Info& info) {
    if (const auto name = awaitRole(info))
        show(replaceStr_X(uiText(kTextWorldBoss), {{"*", *name, kGreen}, {"**", monsterName(info.value1), kRed}}));
}
