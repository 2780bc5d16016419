// The lucky draw: three wheels of prizes from "Lottery", the limits checked before a draw, the wheel of twelve that
// the window spins for the prize that the server has chosen, the log of wins and the countdown to the free draw.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"
#include "quests/gamble/GambleMessages.h"

#include <array>
#include <random>
#include <string>
#include <vector>

/// A row of "Lottery". Prizes are the same when their index is.
struct PrizeInfo {
    int index = -1;
    int num = 0;
    ItemTypeId typeID = kNoId;
    bool firstPrize = false;
    int type = -1;
    std::string name;

    bool operator==(const PrizeInfo& other) const { return index == other.index; }
};

struct PrizeLogInfo {
    std::string time; ///< "hh:mm:ss" of the server's clock.
    PrizeInfo prize;
};

class GambleMgr {
public:
    static GambleMgr* getInstance();

    static constexpr int kWheelSlots = 12;
    static constexpr int kDailyDraws = 50;
    static constexpr int kNoSlot = -1;

    GambleMgr();

    void Init();
    void Destroy();
    /// Counts the free draw's time down, in every game state.
    void update(float seconds);

    bool canFreeGamble() const { return freeSeconds_ <= 0; }
    float freeSeconds() const { return freeSeconds_; }
    int getGambleTimes() const;
    static int getOriginalPrice(EGambleType type);
    int getDiscountPrice(EGambleType type) const;
    /// How many draws the player could make now. When none, the player has been told why.
    int getCanGambleTimes(EGambleType type) const;
    /// Checks the bag and the daily limit first; false, after telling the player, when it has sent nothing.
    bool gambleOnce(EGambleType type);
    void gamble(EGambleType type);
    void getFreeTime();
    static void onChongZhi();

    const std::vector<PrizeInfo>& prizes(EGambleType type) const { return prizes_[type]; }
    /// The twelve prizes of the last draw, or nothing before the first.
    const std::vector<PrizeInfo>& wheel() const { return wheel_; }
    int wonSlot() const { return wonSlot_; }
    const std::vector<PrizeLogInfo>& log() const { return log_; }

    /// Builds the wheel of a won prize: true when it is complete, with the prize in it, and has been logged.
    bool setLunpanData(int wonIndex, EGambleType type);
    /// For tests that need the wheel to come out the same way.
    void seed(unsigned seed) { random_.seed(seed); }

private:
    void readPrizes();
    static void tellWindow(bool success);

    unsigned onGetLottery(const NET_SIS_get_lottery& msg);
    unsigned onFreeTime(const NET_SIS_get_free_lottery_time& msg);

    std::array<std::vector<PrizeInfo>, kGambleTypeCount> prizes_;
    std::vector<PrizeInfo> wheel_;
    int wonSlot_ = kNoSlot;
    std::vector<PrizeLogInfo> log_;
    float freeSeconds_ = 0;
    std::mt19937 random_{std::random_device{}()};
    MessageHandlers handlers_;
};
