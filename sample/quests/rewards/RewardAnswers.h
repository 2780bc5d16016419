// Rewards and welfare on the stand-in server: the online gifts and their clock, the daily sign-in, gift codes,
// vitality points with their gifts and tasks, offline experience, the contests of a new server, and the level gifts,
// which come by themselves as the levels are reached.
#pragma once

#include "quests/activities/ActivityMessages.h"
#include "quests/rewards/RewardMessages.h"
#include "server/Answers.h"
#include "world/WorldEventMessages.h"
#include "world/roles/LocalPlayerMessages.h"

#include <set>

class RewardAnswers : public Answers {
public:
    explicit RewardAnswers(StandInServer& server);

    /// The code that gives a gift, once.
    static constexpr auto kGiftCode = "QIVO2024";
    static constexpr int kOnlineGifts = 10;

    // The online gifts. A test that sets the clock back to not started sees the client start it.
    bool giftClockStarted = true;
    /// Online seconds since the clock started.
    float onlineSeconds = 0;
    int nextGift = 0;

    // The sign-in.
    int signInLevel = 0;
    bool signedToday = false;

    // Vitality.
    tagActiveData active{};

    // Offline experience: none when 0.
    int offlineExp = 0;
    int offlineHours = 0;

    std::set<std::string> usedCodes;

    /// The seven-day event, which the client is told whenever a map is shown.
    NET_SIS_get_seven_reacharge sevenDays{.currentDay = 3, .takenToday = 0};

    void tick(float elapsed) override;
    /// Tells the client of the online gifts and the vitality record, which it also learns on entering the world.
    void sendOnlineGifts();
    void sendActive();
    /// Tells the client of the day's counters, which until then count as used up, and so today as signed.
    void sendDay();

private:
    void onRewardData(const NET_SIC_get_reward_data& request);
    void onBeginGiftTime(const NET_SIC_begin_role_gift_time& request);
    void onOnlineGift(const NET_SIC_get_new_role_gift& request);
    void onSignIn(const NET_SIC_get_sign_reward& request);
    void onSerial(const NET_SIC_receive_serial_reward& request);
    void onServerActivity(const NET_SIC_get_server_acitvity& request);
    void onActiveInfo(const NET_SIC_get_active_info& request);
    void onActiveGift(const NET_SIC_role_active_receive& request);
    void onActiveDone(const NET_SIC_active_done& request);
    void onLeaveExp(const NET_SIC_get_leave_exp& request);
    void onPickupLeaveExp(const NET_SIC_pickup_leave_exp& request);

    void giveLevelGifts(int before, int after);
    uint32_t giftTime(int gift) const;
    bool giveRow(const std::string& sql, int key, int pairs, const char* count);
};
