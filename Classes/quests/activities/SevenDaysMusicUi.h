// The seven-day event: which of the seven days are past, which is today and whether its reward was taken, and the
// five rewards of a chosen day. Its claim leads to recharging.
#pragma once

#include "ui/windows/Window.h"

class SevenDaysMusicUiLayer;

class SevenDaysMusicUi : public Window<kUiSevenDays, SevenDaysMusicUiLayer> {
public:
    static constexpr int kDays = 7;
    static constexpr int kRewards = 5;

    Ref<Node> openUi() override;
    void updateDate();
};
