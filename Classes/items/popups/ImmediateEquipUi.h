// Offers to equip or use an item that has just arrived.
#pragma once

#include "foundation/GameTypes.h"

class ImmediateEquipUi {
public:
    static ImmediateEquipUi* getInstance();

    void open();
    void setData(ItemSerial serial);
    bool is_ReplaceEquipToIndex(ItemTypeId typeId) const;
    bool isopenNewItem(ItemTypeId typeId) const;
};
