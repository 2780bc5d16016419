#include "world/ground/CorpseMgr.h"

#include "foundation/EngineNames.h"

CorpseMgr* CorpseMgr::getInstance() {
    return &singleton<CorpseMgr>();
}

// TODO(ground): the corpses and their fading.
void CorpseMgr::update(float) {}
void CorpseMgr::addCorpse(Vec2, float, const std::string&, float, Sprite*, float, bool) {}
