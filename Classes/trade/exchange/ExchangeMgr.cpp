#include "trade/exchange/ExchangeMgr.h"

#include "foundation/EngineNames.h"

ExchangeMgr* ExchangeMgr::getInstance() {
    return &singleton<ExchangeMgr>();
}

// TODO(exchange): the recipes, handlers and requests.
void ExchangeMgr::Init() {}
void ExchangeMgr::Destroy() {}
void ExchangeMgr::setFestivalItemName(const std::string&) {}
