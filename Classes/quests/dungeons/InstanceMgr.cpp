/*
 * Keeps the tables of instances, dungeons and boss drops, and turns the player's wishes and the
 * server's messages into requests, clocks and the result screen. Instances and dungeons are found
 * in two steps, from index to map id and from map id to row, so a message that names a map reaches
 * its row directly. Travel passes mayTravel() before a request is sent. A finished instance starts
 * a countdown that update() has to drive, and at its end the result is scored and shown. Init()
 * must have read the tables before the lookups find anything.
 */
#include "quests/dungeons/InstanceMgr.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/db/Query.h"
#include "foundation/net/MessageId.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/TextUtil.h"
#include "foundation/text/Utf.h"
#include "foundation/time/ServerTime.h"
#include "quests/dungeons/ClearingUi.h"
#include "quests/dungeons/DungeonHooks.h"
#include "quests/dungeons/DungeonTexts.h"
#include "quests/dungeons/InstanceMessages.h"
#include "quests/dungeons/InstanceUi.h"
#include "quests/dungeons/PosthouseMessages.h"
#include "scene/Director.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "ui/UiSounds.h"
#include "ui/text/MarkupLabel.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/WorldMessages.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/printf.h>

#include <algorithm>
#include <limits>

using namespace dungeon_texts;

namespace {

/// A map's file name is hashed over no more than this many UTF-16 units.
constexpr size_t kLongestMapName = 300;
constexpr int kDropColumns = 3;
constexpr int kNoMoney = -1;
constexpr int kPercent = 100;
// Sets the scale of the bonus bar, which is full at this level's bonus on the best score.
constexpr int kTopVipLevel = 10;
/// The last stage of the chain, after which there is no next one.
constexpr int kLastInstance = 8;
constexpr int kInstanceIndexes = 256;

/// Totals above these give 5, 4, 3 and 2 stars.
constexpr std::array<std::pair<int, int>, 4> kStarThresholds{{{15000, 5}, {13800, 4}, {12000, 3}, {6000, 2}}};
// Counted from 0: up to three stars earn the third reward, four stars the fourth and five the
// fifth. The first two rewards come with every result.
constexpr size_t kFirstStarReward = 2;
constexpr int kStarsOfFourthReward = 4;
constexpr int kStarsOfFifthReward = 5;

constexpr float kCountdownFontSize = 16;
constexpr float kCountdownScale = 1.2F;
constexpr Vec2 kCountdownShare{0.5F, 0.75F};
constexpr int kZCountdown = 10;

/// The refusals of entering a dungeon, as texts of the string table.
constexpr std::pair<uint32_t, int> kEnterRefusals[] = {
    {13, 2103}, {14, 238},  {15, 238},  {17, 239},   {29, 240},   {35, 241},   {36, 2054},
    {100, 242}, {101, 243}, {102, 244}, {110, 2295}, {111, 2302}, {112, 2302},
};

constexpr std::pair<SweepResult, int> kSweepRefusals[] = {
    {SweepResult::NotPassed, kTextSweepNotPassed},
    {SweepResult::NoEntries, kTextSweepNoEntries},
    {SweepResult::AlreadySweeping, kTextSweepRunning},
};

// Without a player in the world the level counts as 0.
int vipLevel() {
    const LocalPlayer* player = localPlayer();
    return player ? player->getVIPLevel() : 0;
}

// A std::map is walked in rising order, so the windows get their lists sorted by index.
std::vector<int> keysOf(const std::map<int, MapId>& indexes) {
    std::vector<int> keys;
    keys.reserve(indexes.size());
    for (const auto& [index, mapId] : indexes)
        keys.push_back(index);
    return keys;
}

InstanceInfo readInstance(const Row& row) {
    InstanceInfo info{.index = row.integer("index"),
                      .mapId = InstanceMgr::mapIdOfFileName(row.text("mapFileName")),
                      .monsterType = row.integer("monsterType"),
                      .Title = row.text("Title"),
                      .Icon = row.text("Icon"),
                      .BossDropInfo = row.text("BossDropInfo"),
                      .backImage = row.text("backImage"),
                      .DakID = row.integer("DakID"),
                      .Level = static_cast<uint16_t>(row.integer("Level"))};
    // The columns count from 1: n = 0 reads "reward1" and "num1".
    for (size_t n = 0; n < InstanceInfo::kRewardCount; ++n) {
        info.rewards[n] = {.typeId = row.unsignedInteger(fmt::sprintf("%s%d", "reward", n + 1)),
                           .count = row.integer(fmt::sprintf("%s%d", "num", n + 1))};
    }
    info.monsterHead = splitStr(row.text("monsterHead"), ',');
    return info;
}

FubenInfo readDungeon(const Row& row) {
    FubenInfo info{.index = row.integer("index"),
                   .lvl = row.integer("lvl"),
                   .timelimit = row.integer("timelimit"),
                   .exp = row.integer("exp"),
                   .mapId = InstanceMgr::mapIdOfFileName(row.text("mapFileName")),
                   .DakID = row.integer("DakID"),
                   .msg = row.integer("msg"),
                   .icon = row.text("icon"),
                   .backImage = row.text("backImage")};
    // Empty columns are left out, so the list has no gaps and its size tells the window how many
    // frames to show. With only item1 and item3 filled it has two entries.
    for (int n = 1; n <= FubenInfo::kItemColumns; ++n) {
        if (const ItemTypeId item = row.unsignedInteger(fmt::sprintf("%s%d", "item", n)); item != 0)
            info.items.push_back(item);
    }
    // -1 marks a dungeon without money; otherwise the column is a list such as "100,50".
    if (row.integer("money") != kNoMoney) {
        for (const std::string& amount : splitStr(row.text("money"), ','))
            info.money.push_back(toInt(amount));
    }
    return info;
}

// The animation is stored with its item, so the two stay together when an empty column is skipped.
BossDrops readDrops(const Row& row) {
    BossDrops drops;
    for (int n = 1; n <= kDropColumns; ++n) {
        const ItemTypeId item = row.unsignedInteger(fmt::sprintf("item%d", n));
        if (item != 0)
            drops.emplace_back(item, row.text(fmt::sprintf("anim%d", n)));
    }
    return drops;
}

} // namespace

// Stands in for each creature without a row, so that getDropData() can return a reference. Its
// empty list makes the drop panel hide all its places.
const BossDrops InstanceMgr::INVALID_DROP_DATA;

InstanceMgr* InstanceMgr::getInstance() {
    return &singleton<InstanceMgr>();
}

// The tables name a map by its file, while the lookups compare ids; the hash of the name joins the
// two. Names must be hashed in this one way, or a row would not match the map the player is on. An
// empty name gives kNoId.
MapId InstanceMgr::mapIdOfFileName(const std::string& fileName) {
    if (fileName.empty())
        return MapId{kNoId};
    std::u16string name = toUtf16(fileName);
    if (name.size() > kLongestMapName)
        name.resize(kLongestMapName);
    return MapId{_crc32(name)};
}

// The limits are strict and tried from the highest down: 15001 gives 5 stars, 15000 gives 4, and
// 6000 or less, even a total below zero, gives 1.
int InstanceMgr::starsFor(int total) {
    for (const auto& [above, stars] : kStarThresholds) {
        if (total > above)
            return stars;
    }
    return 1;
}

void InstanceMgr::Init_Signal() {
    // The role list comes again after every return to it; the handler is held once.
    enterHandlers_.add(this, &InstanceMgr::onEnterInstance);
}

void InstanceMgr::Init() {
    inDungeonState = kNotKnown;
    handlers_.add(this, &InstanceMgr::onGetSaodangData, &InstanceMgr::onInstanceSaodang, &InstanceMgr::onSaodangOver,
                  &InstanceMgr::onSetInstanceData, &InstanceMgr::onGotoNewMap, &InstanceMgr::onInstanceComplete,
                  &InstanceMgr::onPosthouse);
    readInstanceInfo();
    readFubenInfo();
    readFubenDropData();
    resultPending = false;
}

void InstanceMgr::Destroy() {
    instances_.clear();
    // Ends the handlers that Init() added; the one from Init_Signal() is held apart and stays.
    handlers_.clear();
    inDungeonState = kNotKnown;
    resultPending = false;
    timeRunning = false;
    // The label belongs to the scene that is going away; a later countdown makes its own.
    dropCountdownLabel();
}

void InstanceMgr::update(float seconds) {
    // Never below zero, so that a countdown that has run out reads 0 and not a huge unsigned number.
    timeLeft = timeLeft > 0 ? std::max(0.0F, timeLeft - seconds) : 0;
    if (!resultPending)
        return;
    // Tested before drawing, so the number 0 stays up until the count falls below zero. The flag
    // is cleared before the screen opens, and so each result opens it once.
    if (resultCountdown < 0) {
        resultPending = false;
        dropCountdownLabel();
        runClearingUi();
        return;
    }
    // The cast cuts off the fraction: 3.0 shows 3, and 2.98 already shows 2. Only a new whole
    // second changes the label and plays the sound, not each frame.
    if (const int second = static_cast<int>(resultCountdown); second != shownSecond)
        showCountdown(second);
    resultCountdown -= seconds;
}

void InstanceMgr::showCountdown(int second) {
    if (!countdownLabel) {
        Node* scene = UiMgr::getCurScene();
        // shownSecond is not set yet, so without a scene the next frame tries again.
        if (!scene)
            return;
        countdownLabel = MarkupLabel::create("", kCountdownFontSize);
        countdownLabel->setScale(kCountdownScale);
        const Size screen = engine::screenSize();
        countdownLabel->setPosition({screen.width * kCountdownShare.x, screen.height * kCountdownShare.y});
        scene->addChild(countdownLabel, kZCountdown);
    }
    shownSecond = second;
    countdownLabel->setString(std::to_string(second) + uiText(kTextCountdownSuffix));
    playSound(kSoundCountdown);
}

void InstanceMgr::dropCountdownLabel() {
    // The member is emptied first, and the local reference keeps the label alive until it has left
    // its parent. Without a label nothing happens, so callers need not ask.
    if (const Ref<MarkupLabel> label = std::exchange(countdownLabel, nullptr))
        label->removeFromParent();
}

void InstanceMgr::readInstanceInfo() {
    for (const Row& row : Query("SELECT * FROM InstanceInfo")) {
        InstanceInfo info = readInstance(row);
        instanceIndexes_[info.index] = info.mapId;
        instances_[info.mapId] = std::move(info);
    }
}

void InstanceMgr::readFubenInfo() {
    for (const Row& row : Query("SELECT * FROM FubenInfo")) {
        FubenInfo info = readDungeon(row);
        // A row replaces the one read before it for the same index and map, so the dungeon list
        // can read the table at each opening without doubling anything. Two indexes with the same
        // map file would share the later row.
        dungeonIndexes_[info.index] = info.mapId;
        dungeons_[info.mapId] = std::move(info);
    }
}

void InstanceMgr::readFubenDropData() {
    drops_.clear();
    for (const Row& row : Query("SELECT * FROM FubenDrop"))
        drops_[row.unsignedInteger("id")] = readDrops(row);
}

// This does more than answer. Automatic play is switched off before the tests, and so it stays off
// even when the journey is refused. Practising and keeping a stall are refused with a tip, an open
// trade is cancelled, and without a player the answer is no.
bool InstanceMgr::mayTravel() {
    if (AutoActionMgr* autoPlay = AutoActionMgr::getInstance(); autoPlay->isAutoAction())
        autoPlay->Set_Auto_Action(false);
    const LocalPlayer* player = localPlayer();
    if (!player)
        return false;
    if (player->isInRoleStateAny(kAttrPractice)) {
        showTipText(kTextBusyPractising);
        return false;
    }
    if (player->isInRoleStateAny(kAttrStall)) {
        showTipText(kTextBusyStall);
        return false;
    }
    if (player->isInRoleStateAny(kAttrTrading)) {
        // Leaving ends the trade; the player asks again once it has.
        ExchangeBusinessMgr::getInstance()->CancleExchange();
        return false;
    }
    return true;
}

void InstanceMgr::gotoDakMap(int destination) {
    if (mayTravel())
        sendMessage(NET_SIC_posthouse{.destination = destination});
}

void InstanceMgr::gotoInstanceMap(uint8_t index) {
    // The number of rows serves as the bound, which takes the indexes to run from 0 without gaps:
    // nine rows allow 0 to 8.
    if (index < instanceIndexes_.size())
        gotoDakMap(getInstanceInfo(index).DakID);
}

void InstanceMgr::gotoFubenMap(uint8_t index) {
    if (index >= dungeonIndexes_.size())
        return;
    const FubenInfo dungeon = getFubenInfo(index);
    const LocalPlayer* player = localPlayer();
    // A level of 0 sets no limit. Without a player this test is passed over, and mayTravel()
    // refuses instead.
    if (dungeon.lvl > 0 && player && player->getLevel() < dungeon.lvl)
        return showTipText(kTextLevelTooLow);
    if (dungeon.mapId == MapManager::getInstance()->getCurMapId())
        return showTip(kAlreadyHere);
    gotoDakMap(dungeon.DakID);
}

void InstanceMgr::goNextInstance() {
    // The next stage is counted from the map the player stands on, not from the result on the
    // screen. The remainder keeps the number within a byte. After 8 comes 9, which
    // gotoInstanceMap() ignores if the table has nine rows.
    if (const InstanceInfo* current = instanceOnMap(MapManager::getInstance()->getCurMapId()))
        gotoInstanceMap(static_cast<uint8_t>((current->index + 1) % kInstanceIndexes));
}

void InstanceMgr::LeaveInstanceMap() {
    if (IsPlayerInInstanceMap())
        sendMessage(NET_SIC_leave_instance{});
}

void InstanceMgr::InstanceSaodangBegin(int index) {
    // The player is asked for first, because mayTravel() would switch off automatic play even with
    // nobody to travel.
    if (!localPlayer() || !mayTravel())
        return;
    // The indexes 0 to 11 are sent; others are dropped without a tip.
    if (index >= 0 && static_cast<uint32_t>(index) < kSweepableInstances)
        sendMessage(NET_SIC_instance_saodang{.index = static_cast<uint32_t>(index)});
}

void InstanceMgr::InstanceSaodangOver() {
    sendMessage(NET_SIC_saodang_over{});
}

int InstanceMgr::getContinueSecond() const {
    // Without a sweep the start is all zero, which lies decades back.
    if (sweepIndex == -1)
        return 0;
    return CalcTimeDiff(ServerTime::getInstance()->cal_current_server_dword_time(), sweepStart);
}

// An unknown index gives a row of default values. The result is a copy, so it stays good when the
// tables are read again or cleared.
InstanceInfo InstanceMgr::getInstanceInfo(int index) const {
    const auto mapId = instanceIndexes_.find(index);
    if (mapId == instanceIndexes_.end())
        return {};
    const auto info = instances_.find(mapId->second);
    return info == instances_.end() ? InstanceInfo{} : info->second;
}

FubenInfo InstanceMgr::getFubenInfo(int index) const {
    const auto mapId = dungeonIndexes_.find(index);
    if (mapId == dungeonIndexes_.end())
        return {};
    const auto info = dungeons_.find(mapId->second);
    return info == dungeons_.end() ? FubenInfo{} : info->second;
}

std::vector<int> InstanceMgr::getInstanceIndex() const {
    return keysOf(instanceIndexes_);
}

std::vector<int> InstanceMgr::getFubenIndex() const {
    return keysOf(dungeonIndexes_);
}

void InstanceMgr::getFubenComplateTimes(int& used, int& max) const {
    const LocalPlayer* player = localPlayer();
    used = player ? player->getRoleDayClearInfo(kDayDungeonEntries) : 0;
    // Without a player this is the allowance of VIP level 0.
    max = kFreeDailyDungeons + dungeonHooks().getFubenAdd(vipLevel());
}

const BossDrops& InstanceMgr::getDropData(uint32_t creatureTypeId) const {
    const auto drops = drops_.find(creatureTypeId);
    return drops == drops_.end() ? INVALID_DROP_DATA : drops->second;
}

// The pointer leads into instances_, so it must not be kept past Destroy().
const InstanceInfo* InstanceMgr::instanceOnMap(MapId mapId) const {
    const auto info = instances_.find(mapId);
    return info == instances_.end() ? nullptr : &info->second;
}

bool InstanceMgr::isDungeonMap(MapId mapId) const {
    return MapManager::getInstance()->is_showUG(mapId) || instances_.contains(mapId) || dungeons_.contains(mapId);
}

// Besides answering, this stores the result in inDungeonState, so a call also refreshes what other
// code reads there.
bool InstanceMgr::IsPlayerInInstanceMap() {
    const bool inDungeon = isDungeonMap(MapManager::getInstance()->getCurMapId());
    inDungeonState = inDungeon ? 1 : 0;
    return inDungeon;
}

std::optional<ClearingData> InstanceMgr::scoreResult(MapId mapId, uint32_t usedSeconds) const {
    const InstanceInfo* instance = instanceOnMap(mapId);
    if (!instance)
        return std::nullopt;
    // In 64 bits, so that a result of many days cannot overflow; the score is then far below zero.
    const int64_t score = int64_t{kBestScore} - int64_t{kScorePerSecond} * usedSeconds;
    // A score of 12000 at 10 percent brings a bonus of 1200 and a total of 13200, which is above
    // 12000 but not above 13800 and so earns 3 stars. The product comes before the division, since
    // 10 / 100 in whole numbers would be 0. A score below zero has a bonus below zero.
    const int64_t vipBonus = dungeonHooks().getScoreAdd(vipLevel()) * score / kPercent;
    const int64_t total = score + vipBonus;
    // The result's numbers have 32 bits, so very low values are raised to the smallest that fits
    // before the casts.
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    ClearingData data{.usedSeconds = static_cast<int32_t>(std::min<uint32_t>(usedSeconds, INT32_MAX)),
                      .score = static_cast<int32_t>(std::max(score, kLowest)),
                      .vipBonus = static_cast<int32_t>(std::max(vipBonus, kLowest)),
                      .stars = starsFor(static_cast<int>(std::max(total, kLowest))),
                      .maxScore = kBestScore,
                      .maxVipBonus = dungeonHooks().getScoreAdd(kTopVipLevel) * kBestScore / kPercent,
                      .isLast = instance->index == kLastInstance,
                      .backImage = instance->backImage};
    data.rewards[0] = instance->rewards[0];
    data.rewards[1] = instance->rewards[1];
    size_t starReward = kFirstStarReward;
    if (data.stars == kStarsOfFourthReward)
        starReward = kFirstStarReward + 1;
    else if (data.stars == kStarsOfFifthReward)
        starReward = kFirstStarReward + 2;
    data.rewards[kFirstStarReward] = instance->rewards[starReward];
    return data;
}

void InstanceMgr::runClearingUi() {
    const std::optional<ClearingData> result = scoreResult(resultMapId, usedSeconds);
    if (!result)
        return;
    // The window has to be open before it is told, because ClearingUi::setData() does nothing
    // while it is closed.
    UiMgr::getInstance()->openUi(kUiClearing);
    notifyUi(&ClearingUi::setData, *result);
}

unsigned InstanceMgr::onGetSaodangData(const NET_SIS_get_saodang_data& msg) {
    sweepIndex = msg.index;
    sweepStart = msg.start;
    return 0;
}

unsigned InstanceMgr::onInstanceSaodang(const NET_SIS_instance_saodang& msg) {
    if (msg.result == SweepResult::Ok) {
        // This answer carries no time, so the sweep counts from the server time known here.
        // onGetSaodangData() gets the start with its message, and so the time of an older sweep
        // runs on.
        sweepStart = ServerTime::getInstance()->cal_current_server_dword_time();
        sweepIndex = msg.index;
        return 0;
    }
    for (const auto& [result, text] : kSweepRefusals) {
        if (msg.result == result)
            showTipText(text);
    }
    return 0;
}

unsigned InstanceMgr::onSaodangOver(const NET_SIS_saodang_over& msg) {
    // With another result the sweep still counts as running.
    if (msg.result == 0) {
        sweepStart = tagDWORDTime{};
        sweepIndex = -1;
    }
    return 0;
}

unsigned InstanceMgr::onSetInstanceData(const NET_SIS_set_instance_data& msg) {
    LocalPlayer* player = localPlayer();
    if (!player || player->getId() != msg.roleId)
        return 0;
    // A mask of 5, binary 101, means that the instances 0 and 2 are passed. The window is told
    // after the mask is stored, so that it can read the new one.
    player->instancePassMask = msg.passedMask;
    notifyUi(&InstanceUi::updateData);
    return 0;
}

unsigned InstanceMgr::onGotoNewMap(const NET_SIS_goto_new_map& msg) {
    // A change of map during the countdown gives up the result, and its screen does not open on
    // the next map.
    if (resultPending && resultCountdown > 0) {
        resultPending = false;
        resultCountdown = -1.0F;
        dropCountdownLabel();
    }
    if (timeLeft < 0)
        return 0;
    // From one dungeon to another the clock runs on; only a map outside them ends it.
    if (isDungeonMap(msg.mapId) || dungeonHooks().isVsBattle())
        return 0;
    timeLeft = kTimeNeverOut;
    timeRunning = false;
    inDungeonState = kNotKnown;
    return 0;
}

unsigned InstanceMgr::onInstanceComplete(const NET_SIS_instance_complete& msg) {
    if (!instanceOnMap(msg.mapId))
        return 0;
    // Nothing is shown yet: the map and the time are kept for scoreResult(), and update() does the
    // rest. The -1 matches no second, so the first number is drawn at once. Another such message
    // starts the countdown afresh.
    resultPending = true;
    resultMapId = msg.mapId;
    usedSeconds = msg.usedSeconds;
    resultCountdown = kResultCountdownSeconds;
    shownSecond = -1;
    return 0;
}

unsigned InstanceMgr::onPosthouse(const NET_SIS_posthouse& msg) {
    if (msg.result == kPosthouseRefused)
        showTipText(kTextPosthouseRefused);
    return 0;
}

unsigned InstanceMgr::onEnterInstance(const NET_SIS_enter_instance& msg) {
    if (msg.result == 0) {
        // Without a limit the clock is left as it is, though the player still counts as inside a
        // dungeon.
        if (msg.timeLimit != kNoTimeLimit) {
            timeLeft = static_cast<float>(msg.timeLimit);
            timeRunning = true;
        }
        inDungeonState = 1;
        return 0;
    }
    // A result that is not in the table passes without a tip.
    for (const auto& [result, text] : kEnterRefusals) {
        if (msg.result == result)
            showTipText(text);
    }
    return 0;
}
