#include "trade/player/ExchangeBusinessMgr.h"

#include "foundation/EngineNames.h"

ExchangeBusinessMgr* ExchangeBusinessMgr::getInstance() {
    return &singleton<ExchangeBusinessMgr>();
}

// TODO(trade): the offers, handlers and requests.
void ExchangeBusinessMgr::Init() {}
void ExchangeBusinessMgr::Destroy() {}
void ExchangeBusinessMgr::CancleExchange() {}
