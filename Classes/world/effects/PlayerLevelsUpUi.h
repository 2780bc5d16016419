// The fanfare that shows the local player's new level, and removes itself when its timeline ends.
#pragma once

#include "ui/layout/UiNode.h"

class PlayerLevelsUpUi : public UiNode {
public:
    /// Null when the layout is missing.
    static Ref<PlayerLevelsUpUi> openUi();

    /// Adds the display to the world scene; nothing without the player's node.
    void set_data(const Node* playerNode, int level);
    void set_levels(int level);
    /// Plays the timeline again; the layout starts it by itself.
    void runBuiderAnima();

private:
    void selectorAinmaFunc() { removeFromParent(); }
};
