// The scored result of a finished instance: its time, two filling score bars, the stars and the rewards, and the way
// on to the next instance or out.
#pragma once

#include "ui/windows/Window.h"

struct ClearingData;
class ClearingUiLayer;

class ClearingUi : public Window<kUiClearing, ClearingUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Nothing while the screen is closed.
    void setData(const ClearingData& data);
};
