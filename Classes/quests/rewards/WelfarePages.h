// The welfare window's layer, the base of its five pages, and the pages of the sign-in with offline experience, the
// online gifts, the level gifts and the gift code. The vitality page is in ActiveUiNode.h.
#pragma once

#include "quests/rewards/WelfareRows.h"
#include "ui/layout/UiLayer.h"
#include "ui/lists/ScrollingCells.h"
#include "ui/text/MarkupTextField.h"
#include "ui/widgets/TouchWidgets.h"

#include <array>
#include <optional>

class ItemNode;
class MarkupTextField;
class TouchSprite;

/// The base of the pages. A page is moved far away while it is hidden, so that nothing of it takes touches.
class WelfareUiNode : public UiNode {
public:
    virtual void Xinit();
    virtual void showMy(bool show);
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onConstrolBtn(Node* /*sender*/) {}
    virtual void updateDate() {}

    bool isShown() const { return shown_; }

protected:
    Vec2 shownPosition_;
    bool shown_ = true;
};

class WelfareUiLayer : public UiLayer {
public:
    static constexpr int kPages = 5;

    Selectors selectors() override;
    void onNodeLoaded() override;
    bool ccTouchBegan(const Touch& touch) override;

    /// Each page's own start, then hidden.
    void Xinit();
    void showUI(int page);
    /// The current page and the marks of the tabs.
    void updateDate();
    /// Only the marks of the tabs that have something to collect.
    void updateMarks();
    WelfareUiNode* getUiNode() const;
    int page() const { return page_; }

private:
    void onTab(TouchSprite* tab, bool tapped);

    std::array<WelfareUiNode*, kPages> pages_{};
    std::array<TouchSprite*, kPages> tabs_{};
    int page_ = -1;
};

/// A row of the sign-in page: the gift of one day of signing in without a break.
class RegistrationWItem : public BoxItmeNode {
public:
    static constexpr float kHeight = 85;

    static Ref<RegistrationWItem> create(int day, float width);

    int day() const { return day_; }
    engine::Button* claimButton() const { return claim_.button(); }
    void setState(int signInLevel, bool signedToday);
    BoxItmeNode* onTouch(const Touch& touch) override;
    void Select(bool) {}

private:
    int day_ = 0;
    std::vector<ItemNode*> cells_;
    ClaimBox claim_;
};

/// Page 0: the daily sign-in, and the collector of offline experience.
class RegistrationWelfareUiNode : public WelfareUiNode {
public:
    void Xinit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onConstrolBtn(Node* sender) override;
    void updateDate() override;

    int option() const { return option_; }
    /// Null for a day without a row.
    RegistrationWItem* row(int day) const {
        return rows_.find([day](const RegistrationWItem& row) { return row.day() == day; });
    }

private:
    void fillRows();
    void showOfflineExp();
    void chooseOption(int option);
    void collect();

    ScrollingCells<RegistrationWItem> rows_;
    int option_ = -1;
};

/// One online gift: its rewards, its description, and its countdown or state.
class OnlineRewardItem : public UiNode {
public:
    Selectors selectors() override;
    engine::Button* claimButton() const;
    void refresh(int slot);
    bool onTouch(const Touch& touch) const;

private:
    void showState(int state, const std::string& text, Color color, bool enabled);

    bool filled_ = false;
    std::optional<int> shownState_;
    int shownSeconds_ = -1;
    std::vector<ItemNode*> cells_;
};

/// Page 1: the ten online gifts, refreshed every second while shown.
class OnlineWelfareUiNode : public WelfareUiNode {
public:
    void showMy(bool show) override;
    bool onTouchBegan(const Touch& touch) override;
    void updateDate() override;
};

/// The level gifts, each beside the page's label of its level.
class LevelsWelfareUiNode : public WelfareUiNode {
public:
    const std::vector<ItemNode*>& cells() const { return cells_; }
    void Xinit() override;
    bool onTouchBegan(const Touch& touch) override;
    void updateDate() override;

private:
    std::vector<Ref<Node>> rows_;
    std::vector<ItemNode*> cells_;
};

/// The exchange of a gift code.
class PacksWelfareUiNode : public WelfareUiNode {
public:
    void Xinit() override;
    void showMy(bool show) override;
    bool onTouchBegan(const Touch& touch) override;
    void onConstrolBtn(Node* sender) override;
    void onExit() override;

    MarkupTextField* field() const { return field_; }

private:
    void update(float seconds) override;

    Ref<MarkupTextField> field_;
};
