// The flags by which the server switches events on.
#pragma once

#include "foundation/EngineNames.h"

class ActivityRow;

class ActivityYunMgr {
public:
    static ActivityYunMgr* getInstance();

    void init();
    void destroy();
    void update(float seconds);
    int get_ActyYunData(int index) const;
    /// The mini map's activity buttons, for as long as they exist.
    void setActivityRow(ActivityRow* row);

private:
    Weak<ActivityRow> activityRow_;
};
