#include "world/map/mapCrossEffect.h"

#include "foundation/EngineNames.h"

mapCrossEffect* mapCrossEffect::getInstance() {
    return &singleton<mapCrossEffect>();
}

// TODO(map): raising the eye and bringing it back down.
void mapCrossEffect::updateEffect(float) {}
