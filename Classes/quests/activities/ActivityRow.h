// The row of activity buttons beside the mini map, as the event flags see it. The application's heads-up display
// builds the row; the flags add and remove its buttons and pass it the seconds of each frame.
#pragma once

#include "ui/layout/UiNode.h"

class ActivityRow : public UiNode {
public:
    static constexpr int kButtonFirstRecharge = 0;
    static constexpr int kButtonSevenDays = 1;
    static constexpr int kButtonSpecialOffer = 2;

    /// Let a button take turns, or no longer. Either is harmless when repeated.
    virtual void addShowBtn(int tag) = 0;
    virtual void popShowBtn(int tag) = 0;
    virtual void updateDate(float seconds) = 0;
};
