#include "trade/vip/VIPMgr.h"

#include "foundation/EngineNames.h"

VIPMgr* VIPMgr::getInstance() {
    return &singleton<VIPMgr>();
}

// TODO(vip): the table and the handlers.
void VIPMgr::Init() {}
void VIPMgr::Destroy() {}
int VIPMgr::getAuctionAdd(int) const {
    return 0;
}
