#include "social/chat/SystemMsg.h"

#include "foundation/EngineNames.h"

SystemMsg* SystemMsg::getInstance() {
    return &singleton<SystemMsg>();
}

// TODO(chat): the banners and their queues.
void SystemMsg::clear() {}
