// What the item tip and the equipment tip have in common: their three parts, their place and their touches.
#pragma once

#include "ui/layout/UiLayer.h"

/// The lower left corner of a tip that stands beside a point, towards the middle of the screen.
Vec2 placeBeside(Vec2 point, Size tip, float gap);

class TipLayer : public UiLayer {
public:
    static constexpr float kGap = 30;

    /// Takes a touch on the tip. One elsewhere closes the tip and goes on, so that it may open the next.
    bool ccTouchBegan(const Touch& touch) override;

protected:
    virtual void close() = 0;

    /// Stacks the parts around a middle of that height, which starts at the top edge of `bottom`.
    void stackParts(Node* top, float middleHeight, const Node* bottom);
};
