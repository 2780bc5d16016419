#include "quests/rewards/RewardMgr.h"

#include "foundation/EngineNames.h"
#include "quests/rewards/RewardMessages.h"

RewardMgr* RewardMgr::getInstance() {
    return &singleton<RewardMgr>();
}

// TODO(rewards): the reward slots and their timers, and the activity notice.
void RewardMgr::deleteInstance() {}
void RewardMgr::init() {}
void RewardMgr::update(float) {}
void RewardMgr::sendServerActivityNotice() {}
void RewardMgr::getServerActivityReward(int) {}
void RewardMgr::sendSerialReward(const std::string& code) {
    if (!code.empty())
        sendMessage(NET_SIC_receive_serial_reward{.code = code});
}

bool RewardMgr::isOnlineReward() const {
    return false;
}
