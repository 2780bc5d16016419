// The VIP window: the local player's level, the way to the next one, and a carousel of the eleven levels with their
// rewards and privileges.
#pragma once

#include "ui/windows/Window.h"

class VIPUILayer;

class VIPUi : public Window<kUiVip, VIPUILayer> {
public:
    /// The VIP handlers are registered from here on, also outside the world.
    VIPUi();
    ~VIPUi() override;

    Ref<Node> openUi() override;
    /// Does nothing while the window is closed.
    void updateDate();
};
