// The chain of boss instances as a paged strip of cards, three to a page: the passed ones and the first that is not
// can be entered or swept, the later ones are locked.
#pragma once

#include "ui/windows/Window.h"

class InstanceUiLayer;

class InstanceUi : public Window<kUiInstance, InstanceUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Rebuilds the strip; nothing while the window is closed.
    void updateData();
    /// The screen rectangle of a card's join button, by its place in the strip; empty when there is none.
    Rect getJoinBtnRect(int index) const;
    /// The entries left today are not shown.
    void setLastTimes(int count);
};
