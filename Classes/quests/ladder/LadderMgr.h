// The ladder arena: queueing, the fight and its result.
#pragma once

#include "foundation/EngineNames.h"

class LadderMgr {
public:
    static LadderMgr* getInstance();

    void init();
    void destroy();
    void update(float seconds);
    bool isVsBattle() const;
    int fightPhase() const;
    void addLocalDeathNum();
    bool isHoldingMapChange() const;
    void storeMapChange(ByteView message);
    void on1v1Apply();
    void on3v3_apply();
};
