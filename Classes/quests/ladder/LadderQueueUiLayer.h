// The screen that shows both sides before a ladder fight.
#pragma once

class LadderQueueUiLayer {
public:
    static bool isopen();
};
