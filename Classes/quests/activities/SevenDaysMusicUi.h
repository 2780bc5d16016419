// The seven-day event's window: the seven days, today's reward and the rewards of a chosen day.
#pragma once

#include "ui/windows/UiInterface.h"

class SevenDaysMusicUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiSevenDays;

    Ref<Node> openUi() override;
    void updateDate();
};
