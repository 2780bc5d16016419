// The layer of the skill bar.
#pragma once

#include "foundation/Signal.h"
#include "ui/layout/UiLayer.h"

class ShortCutUiLayer : public UiLayer {
public:
    c_signal<void> attackSignal;
    /// With the skill's id.
    c_signal<void, int> skillSignal;
};
