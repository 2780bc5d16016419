// The player's mercenaries.
#pragma once

#include "foundation/GameTypes.h"

class MercenaryMge {
public:
    static MercenaryMge* getInstance();

    void init();
    void destroy();
    void clear();
    ItemTypeId getEquipItem(int slot) const;
};
