// The heads-up display of the world: the local player's portrait, the target's portrait, the mini map and the quest
// trace. The table of the world's services builds them on the world's scene as it opens; the world lets go of them
// as its scene goes, and reaches them meanwhile through the hooks of world/display/HudHooks.h.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/Hook.h"

class MiniMapUi;
class RoleHeadUi;
class SelectRoleHeadUi;
class TaskTraceUi;

class Hud {
public:
    static Hud* getInstance();

    void createRoleHeads();
    void createMiniMap();
    void createTaskTrace();
    void release();

    // Null outside the world.
    MiniMapUi* getMiniMapUi() const;
    RoleHeadUi* getRoleHeadUi() const;
    SelectRoleHeadUi* getSelectRoleHeadUi() const;
    TaskTraceUi* getTaskTraceUi() const;

private:
    Ref<RoleHeadUi> roleHead_;
    Ref<SelectRoleHeadUi> targetHead_;
    Ref<MiniMapUi> miniMap_;
    Ref<TaskTraceUi> taskTrace_;
};

/// Fills the world's hooks into the display, and the quest log's into its trace.
void fillHudHooks();
