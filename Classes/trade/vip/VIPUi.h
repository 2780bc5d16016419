// The VIP window.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class VIPUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiVip;

    Ref<Node> openUi() override;
    void updateDate();
};
