#include "social/prentice/MasterPrenticeMgr.h"

#include "foundation/EngineNames.h"

MasterPrenticeMgr* MasterPrenticeMgr::getInstance() {
    return &singleton<MasterPrenticeMgr>();
}

// TODO(prentice): the records, handlers and requests.
void MasterPrenticeMgr::Init() {}
void MasterPrenticeMgr::Destroy() {}
