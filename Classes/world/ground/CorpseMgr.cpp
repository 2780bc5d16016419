#include "world/ground/CorpseMgr.h"

#include "foundation/EngineNames.h"

CorpseMgr* CorpseMgr::getInstance() {
    return &singleton<CorpseMgr>();
}

// TODO(ground): the corpses and their fading.
void CorpseMgr::update(float) {}
