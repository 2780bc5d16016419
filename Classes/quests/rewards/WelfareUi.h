// The welfare window.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class WelfareUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiWelfare;

    Ref<Node> openUi() override;
    void updateDate();
};
