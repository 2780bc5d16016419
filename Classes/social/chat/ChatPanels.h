// The panels that open over the chat window: its filter, its face picker and the options for a role.
#pragma once

#include "foundation/GameTypes.h"
#include "input/TouchDelegate.h"
#include "ui/layout/UiNode.h"

class CheckButton;

/// Hidden, a panel waits above the screen, where neither it nor its controls can be touched. It enters the scene so.
class ChatPanel : public UiNode, public engine::TouchDelegate {
public:
    void onEnter() override;
    void onExit() override;

    virtual void show();
    virtual void hide();

private:
    std::optional<float> shownY_;
};

/// A check box for each channel that can be shown or left out.
class ChatChannelNode : public ChatPanel {
public:
    void onNodeLoaded() override;
    void onEnter() override;
    bool ccTouchBegan(const engine::Touch& touch) override;

    /// Sets the boxes to the states that ChatUi keeps.
    void showStates();
    void onChecked(CheckButton* button, bool on);
};

/// A grid of faces, which exists only while it is shown.
class ChatFaceNode : public ChatPanel {
public:
    void onEnter() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

    void show() override;
    void hide() override;

private:
    std::string gridMarkup_;
    Weak<Node> grid_;
};

class ChatOpBtnGroup : public ChatPanel {
public:
    void onEnter() override;
    bool ccTouchBegan(const engine::Touch& touch) override;

    void setData(RoleId roleId, const std::string& name);
    void showBtn() { show(); }
    void hideBtn() { hide(); }

    /// Invite to the team, inspect, befriend and whisper to. Each hides the buttons.
    void zudui();
    void chakan();
    void jiaoyou();
    void siliao();

private:
    static constexpr RoleId kNobody = 0;

    RoleId roleId_ = kNobody;
    std::string name_;
};
