// Names, renaming, and the way back to the list of roles.
#include "foundation/account/RoleErrors.h"
#include "foundation/account/RoleListMessages.h"
#include "foundation/text/FilterMgr.h"
#include "ui/dialogs/InputSerialUi.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldHooks.h"
#include "world/WorldMessages.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

namespace {

/// Whether the name may be asked for. If not, the player is told why.
bool checkNewName(const std::string& name) {
    const FilterMgr* filter = FilterMgr::getInstance();
    // The filter is asked before the rules of roleNameProblem, and its refusal ends the check, so
    // a name brings up at most one tip.
    if (const int verdict = filter->IsNameInNameFilterFile(name); verdict != FilterMgr::kAccepted) {
        if (verdict == FilterMgr::kBannedWord)
            showTip(roleErrorText(kRoleErrorBadName));
        return false;
    }
    const std::optional<std::string> problem = roleNameProblem(name);
    if (problem)
        showTip(*problem);
    return !problem;
}

} // namespace

// Takes a name once it is known and hands it to whoever shows it: the local player's display, or a
// role in the registry and, if that role is selected, the target frame.
void World::onGetName(RoleId id, const std::string& name) {
    RoleManager* roles = RoleManager::getInstance();
    if (roles->isLocal(id)) {
        showLocalName(name);
    } else if (Role* role = roles->findRole(id)) {
        role->setName(name);
        if (id == roles->getSelectedRoleId() && hudHooks().target.isVisible())
            hudHooks().target.setRoleName(name);
    }
    // This runs for every id, even one the registry does not hold, since a killer may be known by
    // id alone. Ids other than the awaited one are ignored there.
    showAwaitedDeathDialog(id, name);
}

// Only sends the request. Nothing changes on this side until onChangeRoleName brings a result of
// 0, and an empty name is dropped without a tip.
void World::changeRoleName(const std::string& name) {
    const LocalPlayer* player = localPlayer();
    if (player && !name.empty() && checkNewName(name))
        sendMessage(NET_SIC_change_role_name{.roleId = player->getId(), .name = name});
}

unsigned World::onChangeRoleName(const NET_SIS_change_role_name& msg, MessageReader& tail) {
    if (msg.result == NET_SIS_change_role_name::kNameTaken)
        showTip(roleErrorText(kRoleErrorNameTaken));
    if (msg.result != 0 || !RoleManager::getInstance()->isLocal(msg.roleId))
        return 0;
    // The fixed part of the message is 16 bytes long but the name starts at byte 20, so the reader
    // must be moved before it reads.
    tail.seek(NET_SIS_change_role_name::kNameOffsetInWorld);
    const std::string name = tail.readTerminatedUtf16();
    // A name that cannot be read whole changes nothing, and the input dialog stays open.
    if (!tail.ok())
        return 0;
    InputSerialUi::getInstace()->close();
    showLocalName(name);
    NameMgr2::getInstance()->updateRoleName(msg.roleId, name);
    worldHooks().updateListedName(msg.roleId, name);
    return 0;
}

// First step of leaving: onReturnSelectRole asks for the roles once the server agrees, and
// onEnumRoleList shows them.
void World::returnToSelectRole() {
    UiMgr::getInstance()->closeAllOpendUi();
    sendMessage(NET_SIC_return_role_select{});
}

unsigned World::onReturnSelectRole(const NET_SIS_return_role_select& msg) {
    if (msg.result == 0)
        sendMessage(NET_SIC_enum_role{});
    return 0;
}

unsigned World::onEnumRoleList(const NET_SIS_enum_role& msg, MessageReader& tail) {
    // The tail is passed on unread, because showRoleList takes the roles from it.
    if (msg.roleCount > 0)
        worldHooks().showRoleList(msg, tail);
    return 0;
}
