// The daily activity window: every row of the schedule with its time, condition and today's state, the description
// and rewards of the row that the player taps, and travel to a running activity from its state column.
#pragma once

#include "ui/windows/Window.h"

class DayActivityUiLayer;

class DayActivityUi : public Window<kUiDayActivity, DayActivityUiLayer> {
public:
    Ref<Node> openUi() override;
    /// One row, whose state has changed; a position outside the list does nothing.
    void updateData(int index);
    /// The whole list again.
    void updateData();
};
