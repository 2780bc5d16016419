#include "quests/activities/ActivityMgr.h"

#include "foundation/EngineNames.h"

ActivityMgr* ActivityMgr::getInstance() {
    return &singleton<ActivityMgr>();
}

// TODO(activities): the schedule and one-key travel.
void ActivityMgr::init() {}
void ActivityMgr::update(float) {}
void ActivityMgr::OneKeyTrans() {}
