// Reaches the grid that shows the storage.
#pragma once

#include "foundation/GameTypes.h"

class Storage {
public:
    static Storage* getInstance();

    void updateData();
    void updateItemCd(ItemTypeId typeId, float share);
};
