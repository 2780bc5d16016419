// The lucky draw.
#pragma once

class GambleMgr {
public:
    static GambleMgr* getInstance();

    void Init();
    void Destroy();
    void update(float seconds);
};
