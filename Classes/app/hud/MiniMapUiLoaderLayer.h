// The root of the mini map's layout: it slides the frame and the button group, and answers their buttons.
#pragma once

#include "ui/layout/UiLayer.h"
#include "ui/windows/WorldChildTag.h"

class BtnGroupNode;
class HuoDingNode;

namespace engine {
class MenuItem;
}

class MiniMapUiLoaderLayer : public UiLayer {
public:
    static constexpr int kTagFrame = 1;

    // Children of the frame.
    static constexpr int kTagAreaName = 1;
    static constexpr int kTagMap = 2;
    static constexpr int kTagClock = 30;
    static constexpr int kTagCountdown = 31;

    enum MenuTag : int { kItemArrow, kItemAutoFight, kItemMail };

    Selectors selectors() override;
    void onNodeLoaded() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    // Null in a layout that lacks them.
    BtnGroupNode* group() const { return group_; }
    HuoDingNode* activityRow() const { return activityRow_; }
    Node* toggle() const { return toggle_; }
    engine::MenuItem* menuItem(MenuTag tag) const;

    /// Slides the frame in or out. A frame that the player has folded stays out.
    void showUi(bool show, bool animate);
    void setExpanded(bool expanded) { expanded_ = expanded; }
    void showBtnGroupNode(bool show);
    void mainShowUi(bool show);
    void showActivityRow(bool show);
    void showAutoFight(bool on);
    void showCoordinates(Vec2 position);

    // No button of the layout is bound to these.
    void onExpLixianBtnPressed();
    void onServerActivityBtnPressed();
    void onLeaveScripteBtnPressed();
    void onActivityTransferBtnPressed();

private:
    bool isInMiniMap() const;
    void placeArrow(bool frameShown);

    void onShowMapBtn();
    void onHookPressed();
    void onYouJianBtn();
    void rankPressed();
    void onBaiTanBtn();

    Node* frame_ = nullptr;
    Node* coordinates_ = nullptr;
    Node* toggle_ = nullptr;
    BtnGroupNode* group_ = nullptr;
    HuoDingNode* activityRow_ = nullptr;
    Vec2 frameHome_{0, 0};
    Vec2 activityRowHome_{0, 0};
    Vec2 shownCoordinates_{-1, -1};
    bool expanded_ = true;
};
