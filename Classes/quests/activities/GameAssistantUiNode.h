// The assistant beside the mini map.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

class GameAssistantUiNode : public Node {
public:
    static constexpr int kStatusNone = -1;
    static constexpr int kStatusIdle = 0;
    static constexpr int kStatusGreeting = 1;
    static constexpr int kStatusDungeon = 3;

    void initAnimaFunc();
    int status() const;
    void set_Status(int status);
    void set_ModeStatus(int battleMode);
    void show_Privilege();
};
