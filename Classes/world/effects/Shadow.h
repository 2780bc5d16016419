// The darkness around the player.
#pragma once

#include "foundation/EngineNames.h"

class Shadow {
public:
    void addToMap();
    void setCenterSize(Size size);
    void setPos(Vec2 point);
};
