// The result screen of a ladder fight.
#pragma once

class LadderSettlemenUiLayer {
public:
    static bool isopen();
};
