#include "social/ranking/RankMgr.h"

#include "foundation/EngineNames.h"

RankMgr* RankMgr::getInstance() {
    return &singleton<RankMgr>();
}

// TODO(ranking): the lists and their handlers.
void RankMgr::Destroy() {}
