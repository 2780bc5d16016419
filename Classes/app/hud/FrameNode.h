// A node whose touch handling can be switched on and off.
#pragma once

#include "input/TouchDelegate.h"
#include "scene/Node.h"

class FrameNode : public engine::Node, public engine::TouchDelegate {
public:
    int touchPriority = 0;

    /// While it is on, the node swallows the touches that it claims.
    void setEnabelTouch(bool enabled) {
        if (enabled)
            listenForTouches(touchPriority);
        else
            stopListeningForTouches();
    }
};
