#include "trade/mall/MallMgr.h"

#include "foundation/EngineNames.h"

MallMgr* MallMgr::getInstance() {
    return &singleton<MallMgr>();
}

// TODO(mall): the goods, handlers and requests.
void MallMgr::OpenMall() {}
void MallMgr::Destroy() {}
