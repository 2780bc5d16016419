// The skill window.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class SkillUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiSkill;

    Ref<Node> openUi() override;
    void updateDataText();
};
