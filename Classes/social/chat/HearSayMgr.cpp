#include "social/chat/HearSayMgr.h"

#include "foundation/EngineNames.h"

HearSayMgr* HearSayMgr::getInstance() {
    return &singleton<HearSayMgr>();
}

// TODO(chat): the handlers and the templates.
void HearSayMgr::Init() {}
void HearSayMgr::Destroy() {}
