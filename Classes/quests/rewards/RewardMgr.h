// The player's pending rewards and their claims: the ten online-time gifts of a new role and their countdown, the
// daily sign-in, gift codes, vitality gifts, the contests of a new server and the rewards for spending. It tells the
// player what the server answered and asks the windows that show these rewards to refresh.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Signal.h"
#include "foundation/net/MessageHandlers.h"
#include "quests/rewards/RewardMessages.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

/// One online-time gift and where it stands.
struct OnlineRewardData {
    enum State : int { kClaimed = -1, kClaimable = 0, kWaiting = 1, kCounting = 2, kNoData = 3 };

    struct Reward {
        ItemTypeId type = 0;
        int count = 0;
    };

    /// The online seconds that it takes; the largest value until its row is read.
    uint32_t time = std::numeric_limits<uint32_t>::max();
    /// Its place in the order of claiming: the row's "index" less one.
    int index = -1;
    int state = kNoData;
    float secondsLeft = std::numeric_limits<float>::max();
    std::string desc;
    std::vector<Reward> rewards;

    bool loaded() const { return index >= 0; }
};

class RewardMgr {
public:
    static constexpr int kOnlineGifts = 10;

    static RewardMgr* getInstance();
    /// At the end of the application.
    static void deleteInstance();

    RewardMgr();

    void init();
    void sendServerActivityNotice();
    /// Counts the online gifts down, in steps of a little over a second.
    void update(float seconds);

    bool isOnlineReward() const;
    const std::array<OnlineRewardData, kOnlineGifts>& onlineRewards() const { return onlineGifts_; }
    bool onlineGiftsActive() const { return onlineActive_; }
    /// The entries of a source that are there.
    int getRewardCount(E_REWARDFROM source) const;
    const RewardLists& rewardLists() const { return lists_; }

    void getOnlineReward();
    void sendSignReward();
    void sendSerialReward(const std::string& code);
    void getSubReward(E_REWARDFROM source);
    void getServerActivityReward(int reward);
    void getYBConsumeReplyReward(uint8_t tier);

    /// The day of the contests of a new server, or the player's ranks in them, have changed.
    c_signal<void> serverActivityChanged;

private:
    void loadOnlineGifts();

    unsigned onFretchReward(const NET_SIS_update_reward_data& msg);
    unsigned onGetSubReward(const NET_SIS_receive_reward& msg);
    unsigned onGetRewardItems(const NET_SIS_get_reward_data& msg);
    unsigned onSignReward(const NET_SIS_get_sign_reward& msg);
    unsigned onGetOnlineRewardData(const NET_SIS_new_role_gift& msg);
    unsigned onOnlineReward(const NET_SIS_get_new_role_gift& msg);
    unsigned onGetSerialReward(const NET_SIS_receive_serial_reward& msg);
    unsigned onGetActivityReward(const NET_SIS_role_active_receive& msg);
    unsigned onUpdateSigneLevel(const NET_SIS_update_sign_level& msg);
    unsigned onUpdateServerActivityDay(const NET_SIS_get_server_acitvity& msg);
    unsigned onLevelServerActivity(const NET_SIS_get_server_acitvity& msg);
    unsigned onGetServerActivityReward(const NET_SIS_get_server_acitvity_receive& msg);
    unsigned onGetYBConsumeReplyReward(const NET_SIS_get_totalyuanbao_consume_reward& msg);

    RewardLists lists_{};
    bool onlineActive_ = false;
    float countdown_ = 0;
    std::array<OnlineRewardData, kOnlineGifts> onlineGifts_;
    MessageHandlers handlers_;
};
