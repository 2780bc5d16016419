// The rewards for gold spent.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class ConsumptionUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiConsumption;

    Ref<Node> openUi() override;
    void updateData();
};
