// The lucky-draw window.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class TianmingUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiTianming;

    Ref<Node> openUi() override;
    void onGambleTimesChanged();
    void onYuanbaoChanged();
};
