// The daily schedule of timed activities.
#pragma once

class ActivityMgr {
public:
    static ActivityMgr* getInstance();

    void init();
    void update(float seconds);
    void OneKeyTrans();
};
