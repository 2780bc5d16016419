#include "trade/stall/StallMgr.h"

#include "foundation/EngineNames.h"

StallMgr* StallMgr::getInstance() {
    return &singleton<StallMgr>();
}

// TODO(stall): the goods, handlers and requests.
void StallMgr::Init() {}
void StallMgr::Destroy() {}
void StallMgr::update(float) {}
void StallMgr::getStallName(RoleId) {}
void StallMgr::GetAllGoodsFromSeller(RoleId) {}
