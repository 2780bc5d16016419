#include "world/effects/ShuangXiuMgr.h"

#include "foundation/EngineNames.h"

ShuangXiuMgr* ShuangXiuMgr::getInstance() {
    return &singleton<ShuangXiuMgr>();
}

// TODO(hud): the marks between partners.
void ShuangXiuMgr::showAnim(bool) {}
void ShuangXiuMgr::clear() {}
