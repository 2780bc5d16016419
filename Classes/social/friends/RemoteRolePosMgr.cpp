#include "social/friends/RemoteRolePosMgr.h"

#include "foundation/EngineNames.h"

RemoteRolePosMgr* RemoteRolePosMgr::getInstance() {
    return &singleton<RemoteRolePosMgr>();
}

// TODO(contacts): the position query.
void RemoteRolePosMgr::init() {}
void RemoteRolePosMgr::Destroy() {}

// TODO(contacts): ask where the contact is, and walk there.
void RemoteRolePosMgr::onSendCmdRRoleIDfoPos(RoleId) {}
