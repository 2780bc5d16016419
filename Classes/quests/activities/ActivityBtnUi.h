// The small sliding bar of three buttons that appears in the marked area of the activity map, for ten seconds of
// every twenty. Its presses go to the hidden orders of the fireworks.
#pragma once

#include "ui/windows/Window.h"

class ActivityBtnUiLayer;

class ActivityBtnUi : public Window<kUiActivityButtons, ActivityBtnUiLayer> {
public:
    /// The area of the activity map in which the bar appears.
    static constexpr int kActivityArea = 3;

    Ref<Node> openUi() override;
    /// Slides the bar in or out.
    void showUi(bool show) override;
    bool showState() const override;
    /// It stays for the world's life.
    bool canClose() const override { return false; }
};
