/*
 * Pays the rewards for signing in, time online, activity, gift codes, new levels and time offline,
 * and remembers in its members what was taken. A claim is checked against a table row or a stored
 * value, then paid, marked as taken and followed by the new state. Rows of item and number pairs
 * are paid through giveRow. The online clock advances in tick once the client has started it,
 * while level gifts and the event's day follow the world's signals instead of a request.
 */
#include "quests/rewards/RewardAnswers.h"

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "quests/gamble/GambleAnswers.h"
#include "world/SampleWorld.h"
#include "world/roles/LocalPlayer.h"

#include <fmt/format.h>

#include <cmath>

namespace {

const RegisterAnswers<RewardAnswers> registration;

constexpr int kSignInPairs = 3;
constexpr int kOnlinePairs = 3;
constexpr int kLevelPairs = 4;
/// The day of the contests of a new server, and the player's ranks in them yesterday.
constexpr int32_t kServerActivityDay = 3;
constexpr std::array<int32_t, kServerActivityRanks> kRanks{5, 12, 0, 3, 0, 8, 20};

constexpr int kFreeLeaveExp = 1;
// Indexed by the type of the pickup, which also multiplies the experience: type 1 is free, 2 costs
// 20 and 3 costs 50. Entry 0 is not reached, as types below 1 are refused.
constexpr std::array<int64_t, 4> kLeaveExpPrices{0, 0, 20, 50};

/// The two ways to complete a task at once: 1 costs 5 diamonds or 5 crystals, 2 costs 20 diamonds and doubles.
constexpr int64_t kQuickPrice = 5;
constexpr int64_t kDoublePrice = 20;

constexpr int32_t kActiveTooFewPoints = 1;
constexpr int32_t kActiveTaken = 2;

} // namespace

RewardAnswers::RewardAnswers(StandInServer& server) : Answers(server) {
    // Only once a map is shown does the client listen for the event's day.
    feature<SampleWorld>().mapShown.connect([this] { send(sevenDays); });
    feature<SampleWorld>().levelled.connect([this](int before, int after) { giveLevelGifts(before, after); });
    answer(&RewardAnswers::onRewardData, &RewardAnswers::onBeginGiftTime, &RewardAnswers::onOnlineGift,
           &RewardAnswers::onSignIn, &RewardAnswers::onSerial, &RewardAnswers::onServerActivity,
           &RewardAnswers::onActiveInfo, &RewardAnswers::onActiveGift, &RewardAnswers::onActiveDone,
           &RewardAnswers::onLeaveExp, &RewardAnswers::onPickupLeaveExp);
}

void RewardAnswers::tick(float elapsed) {
    // Time before the client asks for the clock doesn't count towards the gifts.
    if (giftClockStarted)
        onlineSeconds += elapsed;
}

// Gifts count from 0 and rows from 1. A gift without a row is due at once.
uint32_t RewardAnswers::giftTime(int gift) const {
    Query query("SELECT time FROM OnlineReward WHERE \"index\" = ?1", gift + 1);
    const Row* row = query.next();
    return row ? row->unsignedInteger(0) : 0;
}

void RewardAnswers::sendOnlineGifts() {
    const auto seconds = static_cast<int64_t>(std::floor(onlineSeconds));
    // Counts down to the last gift, not to the next one. If that is due at 3600 and 100.9 seconds
    // have passed, 3500 is sent. Without the lower bound of 0, a late value would wrap around in
    // the unsigned field.
    const int64_t toGo = std::max<int64_t>(0, int64_t{giftTime(kOnlineGifts - 1)} - seconds);
    send(NET_SIS_new_role_gift{
        .nextGift = nextGift, .secondsToGo = static_cast<uint32_t>(toGo), .clockStarted = giftClockStarted ? 1 : 0});
}

void RewardAnswers::sendActive() {
    send(NET_SIS_get_active_info{.data = active});
}

// The message carries both counters, so both are filled in even when just one has changed.
void RewardAnswers::sendDay() {
    NET_SIS_role_day_claer day{};
    day.counters.set(kDaySignIn, signedToday ? 1 : 0);
    day.counters.set(kDayLuckyDraws, static_cast<uint8_t>(feature<GambleAnswers>().drawsToday));
    send(day);
}

// The query must take the key as its one parameter. Pair 2 with the prefix num reads the columns
// item2 and num2. Empty pairs are skipped and still count as success; false means that there is no
// row.
bool RewardAnswers::giveRow(const std::string& sql, int key, int pairs, const char* count) {
    Query query(sql, key);
    const Row* row = query.next();
    if (!row)
        return false;
    SampleInventory& inventory = feature<SampleInventory>();
    for (int pair = 1; pair <= pairs; ++pair) {
        const ItemTypeId item = row->unsignedInteger(fmt::format("item{}", pair));
        const int number = row->integer(fmt::format("{}{}", count, pair));
        if (item != 0 && number > 0)
            inventory.give(item, number, ObtainReason::Silent);
    }
    return true;
}

void RewardAnswers::giveLevelGifts(int before, int after) {
    std::vector<int> reached;
    // The old level is excluded and the new one included, so a jump from 9 to 20 pays the gifts of
    // 10 to 20 and none twice. The levels are collected first, so this query is finished before
    // giveRow starts its own.
    for (const Row& row : Query("SELECT lvl FROM LvlGift WHERE lvl > ?1 AND lvl <= ?2 ORDER BY lvl", before, after))
        reached.push_back(row.integer("lvl"));
    for (const int level : reached)
        giveRow("SELECT * FROM LvlGift WHERE lvl = ?1", level, kLevelPairs, "num");
}

void RewardAnswers::onRewardData(const NET_SIC_get_reward_data&) {
    send(NET_SIS_get_reward_data{});
    send(NET_SIS_update_sign_level{.signInLevel = signInLevel});
    sendOnlineGifts();
    sendActive();
}

void RewardAnswers::onBeginGiftTime(const NET_SIC_begin_role_gift_time&) {
    // A repeated request keeps the seconds already counted.
    giftClockStarted = true;
    sendOnlineGifts();
}

void RewardAnswers::onOnlineGift(const NET_SIC_get_new_role_gift&) {
    // A claim that comes too early gets the current state instead of a gift. The range is tested
    // first, so giftTime sees only valid numbers.
    if (nextGift < 0 || nextGift >= kOnlineGifts || onlineSeconds < giftTime(nextGift))
        return sendOnlineGifts();
    giveRow("SELECT * FROM OnlineReward WHERE \"index\" = ?1", nextGift + 1, kOnlinePairs, "num");
    nextGift = nextGift + 1 < kOnlineGifts ? nextGift + 1 : kNoGiftLeft;
    send(NET_SIS_get_new_role_gift{});
    sendOnlineGifts();
}

void RewardAnswers::onSignIn(const NET_SIC_get_sign_reward&) {
    if (signedToday)
        return;
    // The next row is one above the level: at level 0, row 1 is paid. When the rows run out, the
    // day isn't marked as signed.
    if (!giveRow("SELECT * FROM SignGift WHERE id = ?1", signInLevel + 1, kSignInPairs, "num"))
        return;
    ++signInLevel;
    signedToday = true;
    send(NET_SIS_update_sign_level{.signInLevel = signInLevel});
    sendDay();
    send(NET_SIS_get_sign_reward{});
}

void RewardAnswers::onSerial(const NET_SIC_receive_serial_reward& request) {
    const std::string code = request.code.str();
    SerialResult result = SerialResult::Unknown;
    // The insertion succeeds the first time only, so the same code gives Ok once and Used
    // afterwards. Other codes are not recorded.
    if (code == kGiftCode)
        result = usedCodes.insert(code).second ? SerialResult::Ok : SerialResult::Used;
    send(NET_SIS_receive_serial_reward{.result = result});
}

void RewardAnswers::onServerActivity(const NET_SIC_get_server_acitvity&) {
    send(NET_SIS_get_server_acitvity{.day = kServerActivityDay, .ranks = kRanks});
}

void RewardAnswers::onActiveInfo(const NET_SIC_get_active_info&) {
    sendActive();
}

void RewardAnswers::onActiveGift(const NET_SIC_role_active_receive& request) {
    NET_SIS_role_active_receive answer{.giftIndex = request.giftIndex};
    Query query("SELECT * FROM HuoyueGift WHERE id = ?1", request.giftIndex);
    const Row* row = query.next();
    const auto slot = static_cast<size_t>(request.giftIndex);
    // A negative index becomes a huge slot after the cast and fails the bound, which must be
    // tested before the array is read. A gift without a row gets the same answer as a taken one.
    if (!row || slot >= active.giftsTaken.size() || active.giftsTaken[slot] > 0) {
        answer.result = kActiveTaken;
    } else if (std::cmp_less(active.points, row->integer("index"))) {
        answer.result = kActiveTooFewPoints;
    } else {
        feature<SampleInventory>().give(row->unsignedInteger("item"), 1, ObtainReason::Silent);
        active.giftsTaken.set(slot, 1);
    }
    send(answer);
    sendActive();
}

void RewardAnswers::onActiveDone(const NET_SIC_active_done& request) {
    Query query("SELECT * FROM HuoyueData WHERE ID = ?1", request.activityIndex);
    const Row* row = query.next();
    const auto slot = static_cast<size_t>(request.activityIndex);
    // Comes before the payment, so an activity that has reached its number costs nothing more.
    if (!row || slot >= active.finishedCounts.size() || active.finishedCounts[slot] >= row->integer("number"))
        return;
    SampleInventory& inventory = feature<SampleInventory>();
    int factor = 1;
    if (request.rewardKind == 2) {
        if (!inventory.changeMoney(Currency::Diamonds, -kDoublePrice))
            return;
        factor = 2;
    } else if (request.rewardKind != 1 || (!inventory.changeMoney(Currency::Diamonds, -kQuickPrice) &&
                                           !inventory.changeMoney(Currency::Crystals, -kQuickPrice))) {
        // Crystals are tried only after the diamonds have failed. An unknown kind of reward ends
        // here too, with nothing charged.
        return;
    }
    active.finishedCounts.set(slot, active.finishedCounts[slot] + 1);
    // The factor doubles the points but not the count: an activity worth 10 gives 20 for kind 2
    // and is still finished once.
    active.points += static_cast<uint32_t>(row->integer("active_value") * factor);
    sendActive();
}

void RewardAnswers::onLeaveExp(const NET_SIC_get_leave_exp&) {
    // With nothing waiting, the client gets no answer.
    if (offlineExp > 0)
        send(NET_SIS_leave_exp_clueon{.exp = offlineExp, .key = offlineHours});
}

void RewardAnswers::onPickupLeaveExp(const NET_SIC_pickup_leave_exp& request) {
    const int type = request.type;
    // The type must be in range before it picks a price.
    if (offlineExp <= 0 || type < kFreeLeaveExp || type >= static_cast<int>(kLeaveExpPrices.size()))
        return send(NET_SIS_pickup_leave_exp{.result = 1});
    const auto price = kLeaveExpPrices[static_cast<size_t>(type)];
    if (price > 0 && !feature<SampleInventory>().changeMoney(Currency::Diamonds, -price))
        return send(NET_SIS_pickup_leave_exp{.result = NET_SIS_pickup_leave_exp::kCannotPay});
    // Worked out before the stored amount is cleared: 1000 waiting with type 3 gives 3000.
    // Clearing it makes a second pickup fail.
    const int gain = offlineExp * type;
    offlineExp = 0;
    offlineHours = 0;
    feature<SampleWorld>().giveExp(gain);
    send(NET_SIS_pickup_leave_exp{.exp = gain});
}
