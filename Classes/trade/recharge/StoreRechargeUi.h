// The recharge window.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class StoreRechargeUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiStoreRecharge;

    Ref<Node> openUi() override;
    void updateData();
};
