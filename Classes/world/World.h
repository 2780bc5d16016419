// The controller of the game state in which the player is in the world.
#pragma once

#include "foundation/EngineNames.h"
#include "world/roles/RoleTypes.h"

class MiniMapUi;
class RoleHeadUi;
class SelectRoleHeadUi;

class World {
public:
    static World* getInstance();

    void open();
    void close();
    void update(float seconds);
    void gotoNewMapUpdate(float seconds);

    /// Created on first use.
    Scene* getScene();

    // Null outside the world.
    MiniMapUi* getMiniMapUi() const;
    RoleHeadUi* getRoleHeadUi() const;
    SelectRoleHeadUi* getSelectRoleHeadUi() const;

    eBattleMode getCurBattleMode() const;
    void runWarningEffect();
    void stopWarningEffect();

private:
    Ref<Scene> scene_;
};
