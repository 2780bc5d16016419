// The skill window's page about one skill: its numbers, its description, and what the next step requires.
#pragma once

#include "combat/skills/SkillData.h"
#include "ui/layout/UiNode.h"

class SkillIntroductionUi : public UiNode {
public:
    void onNodeLoaded() override;
    void set_data(const SkillDataEx& skill);

private:
    void showCondition(const SkillDataEx& skill);
    void setCondition(const std::string& title, const std::string& markup);
    void showMaterial(int skillId, float iconScale);
    void setMaterialVisible(bool visible);
};
