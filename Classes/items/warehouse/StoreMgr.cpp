/*
 * Adds the storage option to a keeper's menu and opens the storage window when a function is
 * chosen there.
 */
#include "items/warehouse/StoreMgr.h"

#include "foundation/text/StringMgr.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/NpcTalkNodeData.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTextOpenStorage = 6033;

} // namespace

void StoreMgr::doTransScript(uint32_t npcType, RoleId npcRoleId, NpcTalkNodeData& menu) {
    // Overwritten for every NPC, so a function chosen at another NPC does not open the storage.
    talksToKeeper_ = npcType == kKeeperType;
    if (!talksToKeeper_)
        return;
    npcRoleId_ = npcRoleId;
    menu.options.push_back({NpcTalkNodeData::Kind::Function, 0, uiText(kTextOpenStorage)});
}

void StoreMgr::onSelect(uint32_t) {
    const LocalPlayer* player = localPlayer();
    if (talksToKeeper_ && player && !player->isRoleInStaticState())
        UiMgr::getInstance()->openUi(kUiStorage);
}
