// The skill bar in the lower right corner of the world. While it is closed every call does nothing.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/windows/Window.h"

class ShortCutUiLayer;

class ShortCutUi : public Window<kUiShortCut, ShortCutUiLayer> {
public:
    Ref<Node> openUi() override;
    int getZorder() const override { return kZShortCut; }
    bool canClose() const override { return false; }

    using UiInterface::showUi;
    /// Slides the bar in, or out below the screen.
    void showUi(bool show, bool animate);
    /// Lifts the bar above the system menu, or returns it to where showUi() last put it.
    void showUiUpSystemUi(bool raise);

    /// Brings the buttons up to date with the skills that are opened.
    void initSkillId();
    void runSKillCd(int skillId, float seconds);
    /// Greys the skills that cost more.
    void updateMP_Enabled(int mp);

    /// In the world's space; empty when there is no such button.
    Rect getSkillBtnRect(int slot) const;
    Rect getAttackBtnRect() const;

    // The bar has no buttons for items.
    ItemSerial getMedicineId() const { return kNoSerial; }
    ItemSerial getRandTransId() const { return kNoSerial; }
    void updateMedicineAndRandtran() {}
    void updateUsedItem() {}
    void useItem(ItemSerial) {}
};
