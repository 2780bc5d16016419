// The flags by which the server switches events on.
#pragma once

class ActivityYunMgr {
public:
    static ActivityYunMgr* getInstance();

    void init();
    void destroy();
    void update(float seconds);
    int get_ActyYunData(int index) const;
};
