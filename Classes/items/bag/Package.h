// Reaches the grid that shows the bag.
#pragma once

#include "foundation/GameTypes.h"

class Package {
public:
    static Package* getInstance();

    void updateData();
    void updateItemCd(ItemTypeId typeId, float share);
};
