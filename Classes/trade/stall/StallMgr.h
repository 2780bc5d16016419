// The local player's stall and the stalls of others.
#pragma once

#include "foundation/GameTypes.h"

class StallMgr {
public:
    static StallMgr* getInstance();

    void Init();
    void Destroy();
    void update(float seconds);
    void getStallName(RoleId roleId);
    void GetAllGoodsFromSeller(RoleId roleId);
};
