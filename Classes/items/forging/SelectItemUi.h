// The forging window's item picker.
#pragma once

#include "items/forging/StrengthenUi.h"

class SelectItemUi {
public:
    static SelectItemUi* getInstance();

    ForgingTab get_type() const;
    void updateEquipPack();
    void updateSelectItemPack();
    void updateEquipment();
};
