// Turns touches on the map into walking, selecting, attacking and talking.
#pragma once

#include "input/TouchDelegate.h"

class MapTouchHandle : public engine::TouchDelegate {
public:
    void init();
    void destroy() { stopListeningForTouches(); }

    /// Never claims the touch, so that it may still become a gesture.
    bool ccTouchBegan(const engine::Touch& touch) override;
};
