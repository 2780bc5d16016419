#include "quests/activities/ActivityYunMgr.h"

#include "world/hud/HuoDingNode.h"

ActivityYunMgr* ActivityYunMgr::getInstance() {
    return &singleton<ActivityYunMgr>();
}

void ActivityYunMgr::setActivityRow(HuoDingNode* row) {
    activityRow_ = row;
}

void ActivityYunMgr::update(float seconds) {
    if (activityRow_)
        activityRow_->updateDate(seconds);
}

// TODO(activities): the flags' message.
void ActivityYunMgr::init() {}
void ActivityYunMgr::destroy() {}
int ActivityYunMgr::get_ActyYunData(int) const {
    return 0;
}
