#include "world/ground/GroundItemManager.h"

#include "foundation/EngineNames.h"

GroundItemManager* GroundItemManager::getInstance() {
    return &singleton<GroundItemManager>();
}

// TODO(ground): the items, their messages and picking them up.
void GroundItemManager::destroy() {}
void GroundItemManager::update(float) {}
void GroundItemManager::init() {}
