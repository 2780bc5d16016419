// The rankings.
#pragma once

class RankMgr {
public:
    static RankMgr* getInstance();

    void Destroy();
};
