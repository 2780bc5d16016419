// The lucky-draw window: three wheels, the draws, the spin of the pointer to the prize, and the log of wins.
#pragma once

#include "ui/windows/Window.h"

class TianmingUiLayer;

class TianmingUi : public Window<kUiTianming, TianmingUiLayer> {
public:
    Ref<Node> openUi() override;
    /// For every answer to a draw: the spin, or the end of the draws that wait.
    void onServerResult(bool success);
    void onYuanbaoChanged();
    void onGambleTimesChanged();
    /// Empty while the window is closed.
    Rect getFreeBtnPos() const;
};
