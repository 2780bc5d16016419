// The root of the forging window: the tab buttons, the five tabs and the picker beside them.
#pragma once

#include "items/forging/StrengthenUi.h"
#include "ui/dragdrop/DropDragInterface.h"

#include <array>

class StrengthenUiNode;
class QiangHuaNode;
class XiangQianNode;
class JianDingNode;
class ShengJiNode;
class JiChengNode;

/// A drop target without items of its own: each drop goes to the tab that is shown, which only remembers the serial.
class StrengthenUiLayer : public DropDragInterface {
public:
    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;

    EItemConType getConType() const override { return EICT_DropTarget; }
    short getItemBegin(const Touch& touch, eGetResult& result) override;
    short getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) override;
    bool onClicked(const Touch& touch) override;
    bool onDoubleClicked(const Touch&) override { return false; }

    void selectUi(ForgingTab tab);
    ForgingTab currentTab() const { return current_; }
    void updateUi();
    void Update_Feature_Tip();

    /// Null for ForgingTab::None, and for a tab that the layout lacks.
    StrengthenUiNode* tabNode(ForgingTab tab) const;
    QiangHuaNode* strengthenTab() const;
    XiangQianNode* inlayTab() const;
    JianDingNode* identifyTab() const;
    ShengJiNode* upgradeTab() const;
    JiChengNode* inheritTab() const;

private:
    void onTabButton(ForgingTab tab);
    void markButton(ForgingTab tab, bool chosen);
    StrengthenUiNode* current() const { return tabNode(current_); }

    std::array<StrengthenUiNode*, kForgingTabCount> tabs_{};
    ForgingTab current_ = ForgingTab::None;
};
