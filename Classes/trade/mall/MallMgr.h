// The item mall.
#pragma once

class MallMgr {
public:
    static MallMgr* getInstance();

    void OpenMall();
    void Destroy();
};
