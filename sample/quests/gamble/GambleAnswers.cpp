/*
 * Runs the lucky draw, from the request to the prize. onDraw checks the type, the day's count and
 * the room in the bag, lets pay collect the price, and then picks one of the Lottery rows of that
 * type. The new daily count is sent before the result. Bronze draws cost waiting time instead of
 * diamonds, and tick runs that wait down.
 */
#include "quests/gamble/GambleAnswers.h"

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "world/SampleWorld.h"
#include "world/WorldEventMessages.h"
#include "world/roles/LocalPlayer.h"

#include <cmath>

namespace {

const RegisterAnswers<GambleAnswers> registration;

constexpr int kDailyDraws = 50;
// Indexed by gamble type. The bronze entry is 0 because pay settles that type by its wait and
// never reads a price.
constexpr std::array<int64_t, kGambleTypeCount> kListPrices{0, 50, 100};
constexpr int64_t kPercent = 100;

} // namespace

GambleAnswers::GambleAnswers(StandInServer& server) : Answers(server) {
    answer(&GambleAnswers::onFreeTime, &GambleAnswers::onDraw);
}

void GambleAnswers::tick(float elapsed) {
    // Stopping at exactly 0 matters, as pay refuses a bronze draw for anything above it.
    freeSeconds = std::max(0.0F, freeSeconds - elapsed);
}

void GambleAnswers::setDrawsToday(int draws) {
    drawsToday = draws;
    NET_SIS_role_day_claer counters{};
    counters.counters.set(kDayLuckyDraws, static_cast<uint8_t>(draws));
    send(counters);
}

void GambleAnswers::sendFreeTime() {
    // Rounded up, so 0.2 seconds left is told as 1 and the client does not read 0 while the draw
    // is still refused.
    send(NET_SIS_get_free_lottery_time{.seconds = static_cast<int32_t>(std::ceil(freeSeconds))});
}

void GambleAnswers::onFreeTime(const NET_SIC_get_free_lottery_time&) {
    sendFreeTime();
}

// Collects the price as well as checking it, so onDraw calls it only after its other tests have
// passed.
LotteryResult GambleAnswers::pay(EGambleType type) {
    if (type == kGambleBronze) {
        if (freeSeconds > 0)
            return LotteryResult::Refused;
        freeSeconds = kFreeDrawWaitSeconds;
        sendFreeTime();
        return LotteryResult::Ok;
    }
    const int vipLevel = feature<SampleWorld>().player().vipLevel;
    int64_t share = kPercent;
    Query query("SELECT lottery_off FROM VIPData WHERE VipLevel = ?1", vipLevel);
    if (const Row* row = query.next())
        share = row->integer(0);
    // The share is the percentage still to be paid, 100 without a VIP row. The division drops
    // fractions: 50 at a share of 85 gives 4250 / 100 = 42.
    const int64_t price = kListPrices[type] * share / kPercent;
    return feature<SampleInventory>().changeMoney(Currency::Diamonds, -price) ? LotteryResult::Ok
                                                                              : LotteryResult::Refused;
}

void GambleAnswers::onDraw(const NET_SIC_get_lottery& request) {
    SampleInventory& inventory = feature<SampleInventory>();
    NET_SIS_get_lottery answer{.type = request.type};
    // This test comes first because pay uses the type as an index into kListPrices.
    if (request.type > kGambleGold)
        answer.result = LotteryResult::Refused;
    else if (drawsToday >= kDailyDraws)
        answer.result = LotteryResult::NoDrawsLeft;
    else if (inventory.freeCells() <= 0)
        answer.result = LotteryResult::BagFull;
    else
        answer.result = pay(request.type);
    if (answer.result != LotteryResult::Ok)
        return send(answer);

    std::vector<std::pair<int, std::pair<ItemTypeId, int>>> prizes;
    for (const Row& row : Query("SELECT * FROM Lottery WHERE type = ?1", request.type))
        prizes.push_back({row.integer("index"), {row.unsignedInteger("typeID"), row.integer("num")}});
    if (prizes.empty())
        return send(NET_SIS_get_lottery{.type = request.type, .result = LotteryResult::Refused});
    // The distribution includes both ends, hence the - 1; the check for an empty list above keeps
    // that from wrapping around.
    auto won = prizes[std::uniform_int_distribution<size_t>(0, prizes.size() - 1)(random_)];
    if (nextPrize) {
        // The exchange uses nextPrize up even when no row has that index, in which case the random
        // prize stands.
        const auto chosen = std::ranges::find(prizes, *std::exchange(nextPrize, std::nullopt),
                                              &std::pair<int, std::pair<ItemTypeId, int>>::first);
        if (chosen != prizes.end())
            won = *chosen;
    }
    inventory.give(won.second.first, won.second.second, ObtainReason::Silent);
    setDrawsToday(drawsToday + 1);
    answer.prizeIndex = won.first;
    send(answer);
}
