/*
 * Counts the starts and stops of actions and turns frame times into progress.
 */
#include "actions/Action.h"

#include "core/Log.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++runId_;
}

void Action::stop() {
    target_.reset();
    ++runId_;
}

void IntervalAction::setDuration(float seconds) {
    // NaN fails the comparison and so becomes 0 too.
    duration_ = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void IntervalAction::step(float seconds) {
    elapsed_ += seconds;
    // Set first: a callback inside update() may start this action again.
    done_ = elapsed_ >= duration_;
    // A zero duration is done at its first step, which skips the division. Steps of 0.5 s over 2 s
    // give 0.25, 0.5, 0.75 and 1.
    update(done_ ? 1 : elapsed_ / duration_);
}

Ref<IntervalAction> IntervalAction::reversed() const {
    logError("This kind of action cannot be reversed");
    return nullptr;
}

} // namespace engine
