// The cumulative-recharge window: the twelve tiers that the account's total recharge reaches, a bar towards the next
// one, and the rewards and description of the chosen tier. It shows; it sends nothing.
#pragma once

#include "ui/windows/Window.h"

class RechargeUiFrame;

class RechargeUi : public Window<kUiRecharge, RechargeUiFrame> {
public:
    Ref<Node> openUi() override;
    /// Does nothing while the window is closed.
    void updateData();
};
