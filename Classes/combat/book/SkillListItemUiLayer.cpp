/*
 * Shows the skills as a grid of icons and keeps track of the selected one. A slot's number is also
 * the tag of its icon, so slotOf() and iconAt() together lead from a skill to its node. Touches
 * end in select(), which moves the highlight and then emits the id of the selected skill.
 */
#include "combat/book/SkillListItemUiLayer.h"

#include "combat/skills/SkillManager.h"
#include "items/inventory/PackageManager.h"
#include "ui/widgets/TouchWidgets.h"

namespace {

constexpr int kTagTouchArea = 0;
constexpr int kTagIcon = 1;
constexpr int kTagBorder = 2;

constexpr int kBarSlots = 4;
constexpr int kFirstSharedSlot = 7;
constexpr int kSecondSharedSlot = 8;

/// May lie outside the grid.
int slotOf(int skillId) {
    if (isSharedSkill(skillId))
        return skillId == kFirstSharedSkill ? kFirstSharedSlot : kSecondSharedSlot;
    // Class-bound skills follow the shared ones by the last digit of their id: a 1 gives slot 9.
    if (isClassBoundSkill(skillId))
        return kSecondSharedSlot + skillId % 10;
    // A number below kFirstBarNumber gives a negative slot, which iconAt() answers with null.
    return skillNumberOf(skillId) - kFirstBarNumber;
}

// The kind of skill is tested before the slot, because the shared slots 7 and 8 would otherwise
// get the frame of the slots from 4 up.
const char* borderFrame(int slot, int skillId, bool selected) {
    if (isSharedSkill(skillId))
        return selected ? "skillui_iconS_h" : "skillui_iconS_n";
    if (isClassBoundSkill(skillId))
        return selected ? "skillui_icon_RTop_h" : "skillui_icon_RTop_n";
    if (slot < kBarSlots)
        return selected ? "skillui_iconR_h" : "skillui_iconR";
    return selected ? "skillui_iconP_h" : "skillui_iconP";
}

} // namespace

void SkillItemUiNode::setSkill(const SkillDataEx& skill) {
    skillId_ = skill.data.ID;
    if (Sprite* icon = child<Sprite>(kTagIcon)) {
        icon->setFrame(PackageManager::getIconFrameByName(skill.data.ICON));
        setSpritEnable(icon, skill.opened);
    }
    // The border depends on the skill's kind, so it is chosen again now that the id has changed.
    setSelected(selected_);
}

void SkillItemUiNode::setSelected(bool selected) {
    selected_ = selected;
    if (Sprite* border = child<Sprite>(kTagBorder))
        border->setFrameName(borderFrame(tag(), skillId_, selected));
}

void SkillListItemUiLayer::onNodeLoaded() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (auto* area = child<TouchNode>(slot, kTagTouchArea))
            area->touchSignal.connect(this, [this, slot](TouchNode*, bool) { select(slot, false); });
    }
}

// Refreshes the icons only: the selection stays and no signal is sent. Skills without a place in
// the grid are passed over.
void SkillListItemUiLayer::updateSkillItmes() {
    for (const SkillDataEx& skill : SkillManager::getInstance()->getSkills()) {
        if (SkillItemUiNode* icon = iconAt(slotOf(skill.data.ID)))
            icon->setSkill(skill);
    }
}

// With force, selecting the same slot again emits the signal once more, for when the skill behind
// it has changed. A slot outside the grid clears the highlight and emits kNoSkill.
void SkillListItemUiLayer::select(int slot, bool force) {
    if (slot == selected_ && !force)
        return;
    // The new slot is stored first, so selectedSkillId() already answers for it when the signal
    // goes out. The old icon is switched off before the new one is switched on, which leaves a
    // slot selected anew highlighted.
    if (SkillItemUiNode* previous = iconAt(std::exchange(selected_, slot)))
        previous->setSelected(false);
    if (SkillItemUiNode* icon = iconAt(slot))
        icon->setSelected(true);
    selectSignal.emit(selectedSkillId());
}

int SkillListItemUiLayer::selectedSkillId() const {
    const SkillItemUiNode* icon = iconAt(selected_);
    return icon ? icon->skillId() : kNoSkill;
}

SkillItemUiNode* SkillListItemUiLayer::iconAt(int slot) const {
    return slot >= 0 && slot < kSlotCount ? child<SkillItemUiNode>(slot) : nullptr;
}
