#include "quests/activities/ActivityYunMgr.h"

#include "quests/activities/ActivityRow.h"

ActivityYunMgr* ActivityYunMgr::getInstance() {
    return &singleton<ActivityYunMgr>();
}

void ActivityYunMgr::setActivityRow(ActivityRow* row) {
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
