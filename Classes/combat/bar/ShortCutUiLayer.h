// The skill bar's buttons. A press casts nothing itself: the world listens to the signals.
#pragma once

#include "foundation/Signal.h"
#include "ui/dragdrop/DropDragInterface.h"

#include <array>

class CDButton;
struct SkillData;
struct SkillDataEx;

/// It takes part in drag and drop only so that nothing is dropped through it.
class ShortCutUiLayer : public DropDragInterface {
public:
    static constexpr int kSlotCount = 4;

    c_signal<void> attackSignal;
    /// With the skill's id.
    c_signal<void, int> skillSignal;

    void showUi(bool show, bool animate);
    void showUiUpSystemUi(bool raise);
    void initSkillId();
    void runSKillCd(int skillId, float seconds);
    void updateMP_Enabled(int mp);
    Rect getSkillBtnRect(int slot) const;
    Rect getAttackBtnRect() const;

    void onNodeLoaded() override;
    bool ccTouchBegan(const Touch& touch) override;

    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType, short) override;
    bool onClicked(const Touch&) override { return false; }
    bool onDoubleClicked(const Touch&) override { return false; }
    EItemConType getConType() const override { return EICT_DropTarget; }

private:
    struct Slot {
        CDButton* button = nullptr;
        int baseId = 0;
    };

    void showBasicAttack(const SkillData& skill);
    void fillSlot(const SkillDataEx& skill);
    void onSlotPressed(const Slot& slot);
    void moveTo(float y, bool animate);

    CDButton* attackButton_ = nullptr;
    std::array<Slot, kSlotCount> slots_;
    bool raised_ = false;
    bool barShown_ = false;
};
