// The pop-up that describes a plain item.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

class f_item;

class ItemTip {
public:
    static ItemTip* getInstace();

    void open();
    void close();
    void setBtnShowState(bool sell, bool show, bool use, bool unused);
    void showUi(Vec2 point, ItemTypeId typeId);
    void showUi(Vec2 point, const f_item* item);
};
