// The mount window.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class MountUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiMount;

    Ref<Node> openUi() override;
    void updateData();
    void onRideLVUp();
    void onTog(int value, int count);
};
