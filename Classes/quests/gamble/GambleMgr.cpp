/*
 * Holds the prizes by wheel type, sends the requests for draws and turns each answer into
 * something the window can show. A request leaves through gamble(); the answer comes back to
 * onGetLottery(), where setLunpanData() builds the wheel, the won slot and the log entry before
 * tellWindow() lets the window read them. The server alone picks the prize, and the random numbers
 * here only decide how the wheel around it looks. Init() must run before answers are heard, and
 * Destroy() ends that.
 */
#include "quests/gamble/GambleMgr.h"

#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "foundation/time/ServerTime.h"
#include "items/inventory/PackageManager.h"
#include "quests/gamble/GambleTexts.h"
#include "quests/gamble/TianmingUi.h"
#include "trade/vip/VIPMgr.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/printf.h>

#include <algorithm>

using namespace gamble_texts;

namespace {

// List prices by EGambleType. Bronze costs 0, which getCanGambleTimes() must not divide by.
constexpr std::array<int, kGambleTypeCount> kListPrices{0, 50, 100};
constexpr int kPercent = 100;
/// What "affordable" counts when a draw costs nothing.
constexpr int64_t kFreeDrawsAffordable = 10'000'000;

// Takes an int so that a table row's type and a type byte from the server can both be tested
// before they index an array.
bool isGambleType(int type) {
    return type >= kGambleBronze && type <= kGambleGold;
}

bool hasFreeBagCell() {
    return PackageManager::getInstance()->getBlankCount(EICT_Bag) > 0;
}

} // namespace

GambleMgr* GambleMgr::getInstance() {
    return &singleton<GambleMgr>();
}

GambleMgr::GambleMgr() {
    readPrizes();
}

void GambleMgr::readPrizes() {
    for (const Row& row : Query("SELECT * FROM Lottery")) {
        PrizeInfo prize{.index = row.integer("index"),
                        .num = row.integer("num"),
                        .typeID = row.unsignedInteger("typeID"),
                        .firstPrize = row.integer("firstPrize") == 1,
                        .type = row.integer("type"),
                        .name = row.text("Name")};
        // Tested before the cast: a type of -1 would become a huge index. Rows of other types are
        // dropped.
        if (isGambleType(prize.type))
            prizes_[static_cast<size_t>(prize.type)].push_back(std::move(prize));
    }
}

void GambleMgr::Init() {
    // The handlers are registered before the request goes out, so that its answer finds
    // onFreeTime().
    handlers_.add(this, &GambleMgr::onGetLottery, &GambleMgr::onFreeTime);
    getFreeTime();
}

void GambleMgr::Destroy() {
    handlers_.clear();
}

void GambleMgr::update(float seconds) {
    // The last step may go slightly below 0; canFreeGamble() accepts that, and the countdown then
    // rests.
    if (freeSeconds_ > 0)
        freeSeconds_ -= seconds;
}

int GambleMgr::getGambleTimes() const {
    const LocalPlayer* player = localPlayer();
    return player ? player->getRoleDayClearInfo(kDayLuckyDraws) : 0;
}

int GambleMgr::getOriginalPrice(EGambleType type) {
    return isGambleType(type) ? kListPrices[type] : 0;
}

int GambleMgr::getDiscountPrice(EGambleType type) const {
    const LocalPlayer* player = localPlayer();
    const int level = player ? player->getVIPLevel() : 0;
    // lotteryOff is the percentage still paid, not the part taken off: with 85, silver costs 50 *
    // 85 / 100 = 42, the fraction dropped. Multiplying first matters, as 85 / 100 alone would be
    // 0.
    return getOriginalPrice(type) * VIPMgr::getInstance()->getVipData(level).lotteryOff / kPercent;
}

// The smallest of three limits: with 12 draws left today, 5 blank cells and 230 ingots at a price
// of 100, the answer is 2. The result can fall below 0 when the daily count is past its limit, so
// callers test for less than 1. Although const, it shows tips and may open the recharge box, so it
// is no silent query.
int GambleMgr::getCanGambleTimes(EGambleType type) const {
    const int left = kDailyDraws - getGambleTimes();
    const int free = PackageManager::getInstance()->getBlankCount(EICT_Bag);
    const int price = getDiscountPrice(type);
    const int64_t affordable = price > 0 ? PackageManager::getInstance()->baibaoGold() / price : kFreeDrawsAffordable;
    if (left <= 0) {
        showTipText(kDailyLimitReached);
    } else if (free <= 0) {
        showTipText(kNoBagCell);
    } else if (affordable <= 0) {
        showTipText(kNoIngots);
        showConfirmBox(uiText(kAskRecharge), kCaptionNotice, kRecharge, kCaptionCancel).closeWithWindows().onOk([] {
            GambleMgr::onChongZhi();
        });
    }
    return static_cast<int>(std::min<int64_t>({left, free, affordable}));
}

// Ingots are not checked here, only in getCanGambleTimes(). The window calls this again between
// the draws of a batch, when the bag or the daily count may have changed.
bool GambleMgr::gambleOnce(EGambleType type) {
    if (!hasFreeBagCell()) {
        showTipText(kBagFull);
        return false;
    }
    if (getGambleTimes() >= kDailyDraws) {
        showTipText(kNoDrawsLeft);
        return false;
    }
    gamble(type);
    return true;
}

void GambleMgr::gamble(EGambleType type) {
    sendMessage(NET_SIC_get_lottery{.type = type});
}

void GambleMgr::getFreeTime() {
    sendMessage(NET_SIC_get_free_lottery_time{});
}

void GambleMgr::onChongZhi() {
    UiMgr::getInstance()->openUi(kUiStoreRecharge);
}

// Each refusal returns before wheel_, wonSlot_ or log_ is touched, so after false they still
// describe the previous draw.
bool GambleMgr::setLunpanData(int wonIndex, EGambleType type) {
    if (!isGambleType(type) || prizes_[type].size() < kWheelSlots)
        return false;
    const std::vector<PrizeInfo>& prizes = prizes_[type];
    const auto won =
        std::ranges::find_if(prizes, [wonIndex](const PrizeInfo& prize) { return prize.index == wonIndex; });
    if (won == prizes.end())
        return false;

    // The fillers are distinct rows, none of which shares the won prize's index.
    std::vector<const PrizeInfo*> eligible;
    for (const PrizeInfo& prize : prizes) {
        if (prize.index != wonIndex)
            eligible.push_back(&prize);
    }
    // Twelve rows are not enough if two share the won index: that leaves 10 fillers where 11 are
    // needed.
    if (eligible.size() < kWheelSlots - 1)
        return false;
    std::ranges::shuffle(eligible, random_);

    std::vector<PrizeInfo> wheel;
    for (size_t slot = 0; slot + 1 < kWheelSlots; ++slot)
        wheel.push_back(*eligible[slot]);
    // Both ends are included, 0 to 11. Slot 11 inserts at the end of the eleven fillers; slot 4
    // pushes fillers 4 to 10 on to 5 to 11.
    const int slot = std::uniform_int_distribution<int>(0, kWheelSlots - 1)(random_);
    wheel.insert(wheel.begin() + slot, *won);
    wheel_ = std::move(wheel);
    wonSlot_ = slot;

    const ServerTime& clock = *ServerTime::getInstance();
    // The win is logged when the answer comes, ahead of the spin; an open window adds its row only
    // once the pointer has stopped.
    log_.push_back({.time = fmt::sprintf("%02d:%02d:%02d", clock.get_current_hour(), clock.get_current_minute(),
                                         clock.get_current_second()),
                    .prize = *won});
    return true;
}

void GambleMgr::tellWindow(bool success) {
    notifyUi(&TianmingUi::onServerResult, success);
}

unsigned GambleMgr::onGetLottery(const NET_SIS_get_lottery& msg) {
    switch (msg.result) {
    case LotteryResult::Ok:
        // Without a whole new wheel there is nothing to spin to, and the draws that wait must be let go.
        tellWindow(setLunpanData(msg.prizeIndex, msg.type));
        return 0;
    case LotteryResult::NoDrawsLeft:
    case LotteryResult::Refused:
        showTipText(kNoDrawsLeft);
        break;
    case LotteryResult::BagFull:
        showTipText(kBagFull);
        break;
    // An unknown result shows no tip but still reaches tellWindow(false), without which the window
    // would go on waiting.
    default:
        break;
    }
    tellWindow(false);
    return 0;
}

unsigned GambleMgr::onFreeTime(const NET_SIS_get_free_lottery_time& msg) {
    // Replaces whatever was left of the local countdown; 0 or less opens the free draw at once.
    freeSeconds_ = static_cast<float>(msg.seconds);
    return 0;
}
