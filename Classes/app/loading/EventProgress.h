// The bar that fills while the player performs a timed action, such as gathering.
#pragma once

#include "foundation/EngineNames.h"

class EventProgress {
public:
    static EventProgress* getInstance();

    /// Fills the bar from empty, and takes it away once it is full.
    void start(float seconds);
    void stop();

private:
    Weak<Node> back_;
};
