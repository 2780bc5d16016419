// Dungeons: their tables, entering and leaving, and their timers.
#pragma once

#include "foundation/GameTypes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Item types with the names of their animations.
using BossDrops = std::vector<std::pair<ItemTypeId, std::string>>;

class InstanceMgr {
public:
    static InstanceMgr* getInstance();

    void Init();
    void Init_Signal();
    void Destroy();
    void update(float seconds);
    void readInstanceInfo();
    void readFubenInfo();
    void readFubenDropData();
    BossDrops getDropData(uint32_t creatureTypeId) const;
    bool IsPlayerInInstanceMap();
    void LeaveInstanceMap();
    void gotoDakMap(int destination);
    bool isTimeLimitRunning() const;
    float secondsLeft() const;
};
