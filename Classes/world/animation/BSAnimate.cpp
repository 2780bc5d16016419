/*
 * Turns the progress of an interval action into sprite frames. The action holds its animation
 * strongly but its sprite weakly, and a position in the frame list moves forward as progress
 * passes each frame's start. Setting an animation or starting on a target puts that position back
 * to the first frame.
 */
#include "world/animation/BSAnimate.h"

#include "render/Sprite.h"
#include "world/animation/AnimationTypes.h"
#include "world/animation/BSAnimation.h"

Ref<BSAnimate> BSAnimate::create(BSAnimation* animation) {
    constexpr float kHalfTheTime = 0.5F;
    Ref<BSAnimate> action = create();
    action->initWithAnimation(animation);
    // Must follow the initialisation, which sets the rate back to 1.
    action->setSpeedRate(kHalfTheTime);
    return action;
}

bool BSAnimate::initWithAnimation(BSAnimation* animation) {
    if (animation)
        setAnimation(animation);
    return animation != nullptr;
}

void BSAnimate::setAnimation(BSAnimation* animation) {
    animation_ = animation;
    nextFrame_ = 0;
    setSpeedRate(1);
}

BSAnimation* BSAnimate::animation() const {
    return animation_;
}

void BSAnimate::setSpeedRate(float rate) {
    // Without an animation the rate has no effect, so a duration set by the cache during loading
    // stays.
    if (animation_)
        setDuration(animation_->duration() * rate);
}

void BSAnimate::limitDuration(float seconds) {
    if (duration() > seconds)
        setDuration(seconds);
}

void BSAnimate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    nextFrame_ = 0;
}

void BSAnimate::update(float progress) {
    // Progress that falls back means that a repeat has begun a new round.
    if (progress < lastProgress_)
        nextFrame_ = 0;
    lastProgress_ = progress;

    Sprite* sprite = sprite_;
    // A hidden sprite does not move the position on, so it catches up once it is visible.
    if (!animation_ || !sprite || !sprite->isVisible())
        return;
    const std::vector<BSAnimation::Frame>& frames = animation_->frames();
    // Catches up after a long step: with four equal frames starting at 0, 0.25, 0.5 and 0.75, a
    // first progress of 0.6 applies three and leaves the third showing.
    while (nextFrame_ < frames.size() && progress >= animation_->splitTime(nextFrame_)) {
        const BSAnimation::Frame& frame = frames[nextFrame_++];
        sprite->setFrame(frame.spriteFrame);
        if (frame.z != kKeepZOrder && frame.z != sprite->zOrder() && ensure(sprite->parent()))
            sprite->setZOrder(frame.z);
    }
}

void BSAnimate::stop() {
    sprite_.reset();
    IntervalAction::stop();
}
