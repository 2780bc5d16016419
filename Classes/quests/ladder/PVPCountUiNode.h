// The counter of a three-on-three ladder fight beside the mini map: the kills of both sides, the time left, and the
// countdown to revival after the local player has died.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/layout/UiNode.h"

class PVPCountUiNode : public UiNode {
public:
    /// Null, after an error line, when the layout is missing.
    static Ref<PVPCountUiNode> openUi();

    void onNodeLoaded() override;

    void set_Time_left(int minutes, int seconds);
    /// Side 1 counts a kill of the player's side, side 2 one of the opponents'.
    void add_battleRoleDeath(RoleId roleId, int side);
    void scheduleDeathTime();

    int ownKills() const { return ownKills_; }
    int enemyKills() const { return enemyKills_; }
    int reviveSeconds() const { return reviveSeconds_; }

private:
    void reviveTick();
    void showReviveText();

    int ownKills_ = 0;
    int enemyKills_ = 0;
    int lastCountdownSecond = 6;
    int reviveSeconds_ = 0;
};
