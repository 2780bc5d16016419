// The item mall's window.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class StoreUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiStore;

    Ref<Node> openUi() override;
    void updateMoney();
    void updateRongyu();
};
