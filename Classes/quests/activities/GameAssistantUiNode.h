// The assistant beside the mini map: a small figure that comes in now and then with a menu of help pages, points to an
// activity that runs elsewhere and offers to carry the player there, offers to leave a dungeon, and warns of
// privileges that are about to end.
#pragma once

#include "input/TouchDelegate.h"
#include "ui/layout/UiNode.h"

#include <map>

namespace engine {
class RichLabel;
class ScrollView;
struct TextLink;
} // namespace engine

class GameAssistantUiNode : public UiNode, public engine::TouchDelegate {
public:
    static constexpr int kStatusNone = -1;
    static constexpr int kStatusIdle = 0;
    static constexpr int kStatusGreeting = 1;
    static constexpr int kStatusActivity = 2;
    static constexpr int kStatusDungeon = 3;
    static constexpr int kStatusPrivilege = 4;
    static constexpr int kStatusText = 5;

    enum Tag : int { kTagFigure = 0, kTagMenu = 1, kTagTextPanel = 2, kTagLeaveButton = 3, kTagActivityButton = 4 };
    enum TextPanelTag : int { kTagTextArea = 1, kTagBack = 2 };

    /// Days, hours and minutes left.
    struct TimeLeft {
        int days = 0;
        int hours = 0;
        int minutes = 0;
    };

    static Ref<GameAssistantUiNode> create() { return make<GameAssistantUiNode>(); }

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    /// Hooks the designer's timelines; the mini map calls it once it has built the node.
    void initAnimaFunc();
    int status() const { return status_; }
    void set_Status(int status);
    int get_ModeStatus() const { return ModeStatus; }
    void set_ModeStatus(int battleMode) { ModeStatus = battleMode; }
    void showThis(bool show);
    void show_Privilege();
    /// The privileges that end in three or in seven days, by slot.
    const std::map<int, TimeLeft>& privilegeNotices() const { return notices_; }
    /// What the text panel shows.
    std::string panelText() const;

    void updateShow(float);
    void updateLights(float);

    bool ccTouchBegan(const engine::Touch& touch) override;

private:
    void hideAll();
    void hideFrame(int tag);
    void showFrame(int tag);
    void hideButton(int tag);
    void showButton(int tag);
    void toggleButton(int tag);
    void toggleFrame(int tag);
    bool isShown(int tag) const;
    void moveFigureAway();
    void onTimelineEnded();
    void onFigureTapped();
    void showTextPage(int page);
    void setPanelText(const std::string& markup);
    void onLink(const engine::TextLink& link);

    void onLiKaiBtn();
    void onHuoDongBtn();

    int ModeStatus = 0;
    Vec2 framePlace_;
    Vec2 buttonPlace_;
    int status_ = kStatusIdle;
    engine::ScrollView* textArea_ = nullptr;
    engine::RichLabel* text_ = nullptr;
    std::map<int, TimeLeft> notices_;
};
