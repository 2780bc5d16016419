#include "quests/talk/NPCScriptMgr.h"

#include "foundation/EngineNames.h"

NPCScriptMgr* NPCScriptMgr::getInstance() {
    return &singleton<NPCScriptMgr>();
}

// TODO(quests): the menu, the options and the delayed talks.
void NPCScriptMgr::update(float) {}
void NPCScriptMgr::doAppendItem(uint32_t, RoleId) {}
