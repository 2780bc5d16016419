/*
 * Each frame starts at the total so far, so delays of 0.1 and 0.2 give starts of 0 and 0.1 and a
 * duration of 0.3.
 */
#include "world/animation/BSAnimation.h"

#include "render/SpriteFrame.h"

void BSAnimation::addSpriteFrame(SpriteFrame* spriteFrame, float delay, int z) {
    if (!ensure(spriteFrame && delay > 0))
        return;
    frames_.push_back({spriteFrame, duration_, z});
    duration_ += delay;
}

SpriteFrame* BSAnimation::getOrigSpriteFrame() const {
    return frames_.empty() ? nullptr : frames_.front().spriteFrame.get();
}
