// Automatic play: chooses what to fight and what to pick up.
#pragma once

#include "foundation/GameTypes.h"

#include <cstdint>

class AutoActionMgr {
public:
    static AutoActionMgr* getInstance();

    void Init();
    void Destroy();
    void Update(float seconds);
    bool isAutoAction() const;
    void Set_Auto_Action(bool on);
    void BeginOrEnd();
    bool CanItemUse(ItemTypeId typeId) const;
    bool IsAutoPickUpItem(ItemTypeId typeId) const;
    bool CanPickUpCurItem(RoleId ownerId, uint32_t ownerTeamId) const;

    bool debugLines = false;
};
