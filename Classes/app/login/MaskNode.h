// An invisible node that swallows the touches of everything but message boxes.
#pragma once

#include "ui/layout/UiLayer.h"

class MaskNode : public UiLayer {
public:
    static Ref<MaskNode> create() { return make<MaskNode>(); }

    bool init() override {
        swallowTouches(kTouchMask);
        return true;
    }

private:
    static constexpr int kTouchMask = -3;
};
