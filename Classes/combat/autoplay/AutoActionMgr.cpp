#include "combat/autoplay/AutoActionMgr.h"

#include "foundation/EngineNames.h"

AutoActionMgr* AutoActionMgr::getInstance() {
    return &singleton<AutoActionMgr>();
}

// TODO(autoplay): the handlers and the picking, killing and to-do steps.
void AutoActionMgr::Init() {}
void AutoActionMgr::Destroy() {}
void AutoActionMgr::Update(float) {}
bool AutoActionMgr::isAutoAction() const {
    return false;
}
void AutoActionMgr::Set_Auto_Action(bool) {}
void AutoActionMgr::BeginOrEnd() {}
bool AutoActionMgr::IsAutoPickUpItem(ItemTypeId) const {
    return false;
}
bool AutoActionMgr::CanPickUpCurItem(RoleId, uint32_t) const {
    return false;
}
bool AutoActionMgr::CanItemUse(ItemTypeId) const {
    return true;
}
