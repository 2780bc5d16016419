// A run of timed sprite frames, shared by every action that plays it.
#pragma once

#include "foundation/EngineNames.h"

#include <vector>

class BSAnimation : public engine::Object {
public:
    struct Frame {
        Ref<SpriteFrame> spriteFrame;
        float startSeconds = 0;
        int z = 0; ///< kKeepZOrder, or the z-order that the sprite takes with this frame.
    };

    static Ref<BSAnimation> create() { return make<BSAnimation>(); }

    /// Appends a frame that shows for `delay` seconds, which must be positive.
    void addSpriteFrame(SpriteFrame* spriteFrame, float delay, int z);

    /// The first frame's picture; null when there is none.
    SpriteFrame* getOrigSpriteFrame() const;

    const std::vector<Frame>& frames() const { return frames_; }
    float duration() const { return duration_; }

    /// When a frame starts, as a fraction of the duration.
    float splitTime(size_t index) const { return frames_[index].startSeconds / duration_; }

private:
    std::vector<Frame> frames_;
    float duration_ = 0;
};
