#include "quests/activities/ActivityYunMgr.h"

#include "foundation/EngineNames.h"

ActivityYunMgr* ActivityYunMgr::getInstance() {
    return &singleton<ActivityYunMgr>();
}

// TODO(activities): the flags' message and the mini map's activity row.
void ActivityYunMgr::init() {}
void ActivityYunMgr::destroy() {}
void ActivityYunMgr::update(float) {}
int ActivityYunMgr::get_ActyYunData(int) const {
    return 0;
}
