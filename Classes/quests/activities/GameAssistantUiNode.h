// The assistant beside the mini map.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

class GameAssistantUiNode : public Node {
public:
    static constexpr int kStatusIdle = 0;
    static constexpr int kStatusActivity = 1;
    static constexpr int kStatusDungeon = 3;
    int status() const;
    void set_ModeStatus(int battleMode);
};
