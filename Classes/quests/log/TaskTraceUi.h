// The panel of the heads-up display that follows the player's quests.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Layer.h"

class TaskTraceUi : public engine::Layer {
public:
    static Ref<TaskTraceUi> create() { return make<TaskTraceUi>(); }

    void showUi(bool show) { MainShowUi(show); }
    void MainShowUi(bool show);
};
