// The skill window's grid of icons.
#pragma once

#include "combat/skills/SkillData.h"
#include "foundation/Signal.h"
#include "ui/layout/UiNode.h"

/// One icon. Its tag is its slot.
class SkillItemUiNode : public UiNode {
public:
    int skillId() const { return skillId_; }
    void setSkill(const SkillDataEx& skill);
    void setSelected(bool selected);

private:
    int skillId_ = kNoSkill;
    bool selected_ = false;
};

class SkillListItemUiLayer : public UiNode {
public:
    static constexpr int kSlotCount = 13;
    static constexpr int kNoSlot = -1;

    /// With the id in the slot that has been selected.
    c_signal<void, int> selectSignal;

    void onNodeLoaded() override;
    void updateSkillItmes();

    /// Selecting the selected slot again does nothing, unless it is forced.
    void select(int slot, bool force);
    int selectedSlot() const { return selected_; }
    int selectedSkillId() const;

private:
    SkillItemUiNode* iconAt(int slot) const;

    int selected_ = kNoSlot;
};
