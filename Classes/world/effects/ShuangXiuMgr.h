// The effect between two players in dual practice.
#pragma once

class ShuangXiuMgr {
public:
    static ShuangXiuMgr* getInstance();

    void showAnim(bool show);
    void clear();
};
