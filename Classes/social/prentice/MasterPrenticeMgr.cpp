#include "social/prentice/MasterPrenticeMgr.h"

#include "world/roles/RoleRegistry.h"

MasterPrenticeMgr* MasterPrenticeMgr::getInstance() {
    return &singleton<MasterPrenticeMgr>();
}

bool MasterPrenticeMgr::announces(RoleId id) const {
    return Is_XiaoHuoBan(id) && (masterId() == id || RoleManager::getInstance()->isLocal(masterId()));
}

// TODO(prentice): the records, handlers and requests.
void MasterPrenticeMgr::Init() {}
void MasterPrenticeMgr::Destroy() {}
bool MasterPrenticeMgr::Is_XiaoHuoBan(RoleId) const {
    return false;
}
RoleId MasterPrenticeMgr::masterId() const {
    return kNoId;
}
