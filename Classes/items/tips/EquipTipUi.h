// The pop-up that describes a piece of equipment.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

class f_equipment;

class EquipTipUi {
public:
    static EquipTipUi* getInstance();

    void open();
    void close();
    void setBtnState(bool sell, bool show, bool equip, bool unequip);
    void showUi(Vec2 point, ItemTypeId typeId);
    void showUi(Vec2 point, const f_equipment* equipment);
};
