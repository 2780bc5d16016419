// The skill window: the class's skills, a description of the chosen one, and raising it.
#pragma once

#include "ui/windows/Window.h"

#include <string>

class SkillUiLayer;

class SkillUi : public Window<kUiSkill, SkillUiLayer> {
public:
    Ref<Node> openUi() override;

    /// After the skills have changed.
    void updateData();
    /// After the bag has changed.
    void updateDataText();

    void setLevelUpBtnText(const std::string& text);
    /// In the world's space; empty while the window is closed.
    Rect getLevelUpBtnPos() const;
};
