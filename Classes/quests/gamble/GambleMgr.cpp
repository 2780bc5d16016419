#include "quests/gamble/GambleMgr.h"

#include "foundation/EngineNames.h"

GambleMgr* GambleMgr::getInstance() {
    return &singleton<GambleMgr>();
}

// TODO(gamble): the draw, its handlers and its timer.
void GambleMgr::Init() {}
void GambleMgr::Destroy() {}
void GambleMgr::update(float) {}
