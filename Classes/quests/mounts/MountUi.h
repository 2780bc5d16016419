// The mount window: the cloak's level in five grades of four, its raises, riding, and the aura's display.
#pragma once

#include "ui/windows/Window.h"

class MountUiFrame;

class MountUi : public Window<kUiMount, MountUiFrame> {
public:
    Ref<Node> openUi() override;
    void updateData();
    /// After a raise that the server has applied.
    void onTog(int value, int gain);
    /// The level is shown by updateData(), which follows.
    void onRideLVUp();
    /// On the screen, for the guide; empty while the window is closed.
    Rect getLevelUpBtn() const;
};
