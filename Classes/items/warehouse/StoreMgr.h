// Offers the storage at warehouse keepers and remembers which of them opened it.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

struct NpcTalkNodeData;

class StoreMgr {
public:
    static constexpr uint32_t kKeeperType = 1001047;

    static StoreMgr* getInstance() { return &singleton<StoreMgr>(); }

    /// Called for every NPC that is talked to, and for every function that is chosen from its menu.
    void doTransScript(uint32_t npcType, RoleId npcRoleId, NpcTalkNodeData& menu);
    void onSelect(uint32_t option);

    /// The keeper who was last talked to.
    RoleId npcRoleId() const { return npcRoleId_; }

private:
    RoleId npcRoleId_ = 0;
    bool talksToKeeper_ = false;
};
