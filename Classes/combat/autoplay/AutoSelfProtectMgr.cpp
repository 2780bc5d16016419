#include "combat/autoplay/AutoSelfProtectMgr.h"

#include "foundation/EngineNames.h"

AutoSelfProtectMgr* AutoSelfProtectMgr::getInstance() {
    return &singleton<AutoSelfProtectMgr>();
}

// TODO(autoplay): the potion checks.
void AutoSelfProtectMgr::SelfProtect_Check() {}
