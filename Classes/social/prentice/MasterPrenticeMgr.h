// Masters and their prentices.
#pragma once

class MasterPrenticeMgr {
public:
    static MasterPrenticeMgr* getInstance();

    void Init();
    void Destroy();
};
