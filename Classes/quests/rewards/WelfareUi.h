// The welfare window: the player's free rewards on five pages (sign-in and offline experience, online gifts,
// vitality, level gifts and the gift code), behind five tabs that mark what waits to be taken.
#pragma once

#include "ui/windows/Window.h"

class WelfareUiLayer;
class WelfareUiNode;

class WelfareUi : public Window<kUiWelfare, WelfareUiLayer> {
public:
    static constexpr int kSignInPage = 0;
    static constexpr int kOnlinePage = 1;
    static constexpr int kVitalityPage = 2;
    static constexpr int kLevelPage = 3;
    static constexpr int kGiftCodePage = 4;

    Ref<Node> openUi() override;
    /// The current page and the tabs' marks, while the window is open.
    void updateDate();
    void showUI(int page);
    /// Null while the window is closed.
    WelfareUiNode* getUiNode() const;
};
