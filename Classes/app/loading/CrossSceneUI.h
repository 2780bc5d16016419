// The screen that covers the way into the world and every change of map.
#pragma once

#include "foundation/EngineNames.h"

class CrossSceneUI {
public:
    static CrossSceneUI* getInstance();

    void open(int unused);
    void close();
    /// From open() to close(), whether or not the screen could be shown. The main loop goes by this.
    bool isUp() const { return up_; }

private:
    bool up_ = false;
};
