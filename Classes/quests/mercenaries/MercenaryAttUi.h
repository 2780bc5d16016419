// A mercenary's attributes and equipment.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class MercenaryAttUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiMercenaryAtt;

    Ref<Node> openUi() override;
    void updateDate();
};
