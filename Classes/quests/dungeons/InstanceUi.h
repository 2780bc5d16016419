// The window from which instances are entered.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class InstanceUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiInstance;

    Ref<Node> openUi() override;
    void setLastTimes(int count);
};
