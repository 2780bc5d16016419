#include "trade/shop/ShopMgr.h"

#include "foundation/EngineNames.h"

ShopMgr* ShopMgr::getInstance() {
    return &singleton<ShopMgr>();
}

// TODO(shop): the shops' table, handlers and requests.
void ShopMgr::init() {}
void ShopMgr::destroy() {}
