// The ladder arena: queueing, the fight and its result.
#pragma once

#include "foundation/EngineNames.h"

class LadderMgr {
public:
    static constexpr int kNoMatch = -1;
    static constexpr int kThreeOnThree = 3;
    static constexpr int kPhaseCountingDeaths = 3;

    static LadderMgr* getInstance();

    void init();
    void destroy();
    void update(float seconds);
    void clearQueued();
    bool isVsBattle() const;
    /// Whether the player waits for a match, and of how many a side.
    bool isQueued() const;
    int vsType() const;
    int fightPhase() const;
    /// The phase of a fight in which deaths are counted for the sides, with no death dialog and no countdown.
    bool isCountingDeaths() const { return isVsBattle() && fightPhase() == kPhaseCountingDeaths; }
    void addLocalDeathNum();
    bool isHoldingMapChange() const;
    void storeMapChange(ByteView message);
    void on1v1Apply();
    void on3v3_apply();
};
