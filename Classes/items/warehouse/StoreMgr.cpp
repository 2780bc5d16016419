#include "items/warehouse/StoreMgr.h"

#include "foundation/EngineNames.h"

StoreMgr* StoreMgr::getInstance() {
    return &singleton<StoreMgr>();
}

// TODO(items): the talk option.
RoleId StoreMgr::npcRoleId() const {
    return {};
}
