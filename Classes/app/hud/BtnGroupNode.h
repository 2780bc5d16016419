// The function buttons that slide in from the right, and the lights that say a reward is waiting.
#pragma once

#include "app/hud/FrameNode.h"
#include "ui/layout/UiNode.h"

#include <vector>

class BtnGroupNode : public FromLayout<FrameNode> {
public:
    static constexpr int kFirstButton = 10;
    static constexpr int kButtonDungeons = 13;
    static constexpr int kButtonLuckyDraw = 14;
    static constexpr int kButtonLadder = 15;
    static constexpr int kButtonStarGate = 16;
    static constexpr int kLastButton = 17;
    /// Opens the player's own stall; it closes up with the others, after them.
    static constexpr int kButtonStall = 18;

    static constexpr int kTagRewardAnchor = 20;
    static constexpr int kTagToggle = 21;
    static constexpr int kTagAssistant = 50;

    void onNodeLoaded() override;

    bool isShown() const { return shown_; }
    void showFrame(bool show, bool animate);
    /// Follows the rest of the heads-up display, which takes the toggle out of sight too.
    void showFrameMain(bool show);
    /// Closes the gaps that hidden buttons leave.
    void updateBtnPos();
    /// Where a button is in the world while the group is out; empty for a tag that is no button's.
    Rect shownRectOf(int tag);

    void set_Lights_status(bool on) { lightsOn_ = on; }
    void updateLights();

    bool ccTouchBegan(const engine::Touch& touch) override;

private:
    Vec2 shownPlace() const;
    void showLights(bool on);

    Vec2 home_{0, 0};
    std::vector<Vec2> buttonPlaces_;
    bool shown_ = false;
    bool lightsOn_ = false;
    int lightRequests_ = 0;
};
