// The screen that covers the way into the world and every change of map.
#pragma once

#include "foundation/EngineNames.h"

class CrossSceneUILayer;

class CrossSceneUI {
public:
    static CrossSceneUI* getInstance();

    /// Covers the current scene, closes its windows and hides the heads-up display.
    void open(int unused = 0);
    void close();
    /// Moves the bar, from 0 to 100, and shows a tip. Nothing while the screen is not shown.
    void setPec(int percent);

    /// From open() to close(), whether or not the screen could be shown. The main loop goes by this.
    bool isUp() const { return up_; }
    /// Whether the current scene shows the screen.
    bool isOpen() const { return getUiLayer(); }
    CrossSceneUILayer* getUiLayer() const;

private:
    Weak<Node> holder_;
    bool up_ = false;
};
