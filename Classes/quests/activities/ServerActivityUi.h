// The contests of a new server's first days: a tab for each of the seven, its description and three example rewards
// for the player's class and sex, yesterday's rank, which contests have opened and which are over, and the ways to
// claim a reward and to recharge.
#pragma once

#include "ui/windows/Window.h"

class ServerActivityUiLayer;

class ServerActivityUi : public Window<kUiServerActivity, ServerActivityUiLayer> {
public:
    /// Follows the reward manager's news of the contests.
    ServerActivityUi();

    Ref<Node> openUi() override;
    /// Fills the open window again: the day or the ranks have changed, or another tab was chosen.
    void updateData();
    /// The day that the open window shows, or -1 while it is closed.
    int getServerActivityDay() const;
};
