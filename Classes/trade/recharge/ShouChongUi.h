// The first-recharge panel: the eight rewards of the first recharge tier in an animated frame, and the way to the
// recharge window.
#pragma once

#include "ui/windows/Window.h"

class ShouChongUiFrame;

class ShouChongUi : public Window<kUiShouChong, ShouChongUiFrame> {
public:
    Ref<Node> openUi() override;
    /// Does nothing while the panel is closed.
    void updateData();
};
