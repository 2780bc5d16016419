// The lucky draw on the stand-in server: the day's draws, the wait for the next free one, and the prizes it gives.
#pragma once

#include "quests/gamble/GambleMessages.h"
#include "server/Answers.h"

#include <optional>
#include <random>

class GambleAnswers : public Answers {
public:
    explicit GambleAnswers(StandInServer& server);

    static constexpr int kFreeDrawWaitSeconds = 600;

    int drawsToday = 0;
    /// Until the next free draw.
    float freeSeconds = 0;
    /// The index of the prize that the next draw wins; a random prize of the wheel when empty.
    std::optional<int> nextPrize;

    void tick(float elapsed) override;
    void setDrawsToday(int draws);

private:
    void onFreeTime(const NET_SIC_get_free_lottery_time& request);
    void onDraw(const NET_SIC_get_lottery& request);
    LotteryResult pay(EGambleType type);
    void sendFreeTime();

    std::mt19937 random_{7};
};
