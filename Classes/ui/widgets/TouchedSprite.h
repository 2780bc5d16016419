// The base of a pop-up that is a sprite and handles touches while it is in the scene.
#pragma once

#include "input/TouchDelegate.h"
#include "ui/layout/UiNode.h"

class TouchedSprite : public UiSprite, public engine::TouchDelegate {
public:
    explicit TouchedSprite(int touchPriority) : touchPriority_(touchPriority) {}

    /// Listens before its buttons do, so that they win at an equal priority.
    void onEnter() override {
        listenForTouches(touchPriority_);
        UiSprite::onEnter();
    }

    void onExit() override {
        UiSprite::onExit();
        stopListeningForTouches();
    }

private:
    int touchPriority_;
};
