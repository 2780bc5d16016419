#include "quests/rewards/RewardMgr.h"

#include "foundation/EngineNames.h"

RewardMgr* RewardMgr::getInstance() {
    return &singleton<RewardMgr>();
}

// TODO(rewards): the reward slots and their timers, the activity notice and the gift-code request.
void RewardMgr::deleteInstance() {}
void RewardMgr::init() {}
void RewardMgr::update(float) {}
void RewardMgr::sendServerActivityNotice() {}
void RewardMgr::sendSerialReward(const std::string&) {}

bool RewardMgr::isOnlineReward() const {
    return false;
}
