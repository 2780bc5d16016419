#include "quests/dungeons/InstanceMgr.h"

#include "foundation/EngineNames.h"

InstanceMgr* InstanceMgr::getInstance() {
    return &singleton<InstanceMgr>();
}

// TODO(dungeons): the tables, handlers and timers.
void InstanceMgr::Init() {}
void InstanceMgr::Init_Signal() {}
void InstanceMgr::Destroy() {}
void InstanceMgr::update(float) {}
void InstanceMgr::readInstanceInfo() {}
void InstanceMgr::readFubenInfo() {}
void InstanceMgr::readFubenDropData() {}
BossDrops InstanceMgr::getDropData(uint32_t) const {
    return {};
}
bool InstanceMgr::IsPlayerInInstanceMap() {
    return false;
}
void InstanceMgr::LeaveInstanceMap() {}
void InstanceMgr::gotoDakMap(int) {}
bool InstanceMgr::isTimeLimitRunning() const {
    return false;
}
float InstanceMgr::secondsLeft() const {
    return 0;
}
