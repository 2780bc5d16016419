// The actions that are made of other actions.
#include "actions/Actions.h"

#include "core/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Builds actions out of other actions and passes time on to them. A Combination works out the
// length of its parts, converts its own progress into theirs with progressOf(), and has drive()
// start, update and end each one. Sequence, Spawn and Ease differ in which part they drive and at
// what progress, while RepeatForever stands apart and steps its action by seconds. Callbacks
// inside a part may stop or restart the whole action, so the run number is compared after each
// part has run, before any more state is changed.
ActionRef orNothing(ActionRef action) {
    return ensure(action) ? action : delay(0);
}

void stopIfRunning(Action& action) {
    if (action.target())
        action.stop();
}

/// Drives its parts by their progress, so that an ease or another combination can in turn drive it.
class Combination : public IntervalAction {
public:
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        // Measured again because the duration of a part may have been changed since this was
        // built. The parts themselves are not started here; drive() starts each when its turn
        // comes.
        measure();
    }

    void stop() override {
        for (const ActionRef& part : parts_)
            stopIfRunning(*part);
        IntervalAction::stop();
    }

protected:
    // The length is not measured here: lengthOfParts() is pure virtual and the derived object does
    // not exist yet. Each derived constructor calls measure() itself.
    explicit Combination(std::vector<ActionRef> parts) : parts_(std::move(parts)) {
        std::ranges::transform(parts_, parts_.begin(), orNothing);
    }

    /// How long the parts take at their own pace.
    virtual float lengthOfParts() const = 0;

    /// Adopts that length when it has changed, so that a duration set from outside otherwise holds.
    void measure() {
        const float length = lengthOfParts();
        // Parts of 3 seconds stretched to 6 by setDuration() stay at 6 when started again, since
        // length_ is still 3. A change in the parts' own length replaces the 6.
        if (std::exchange(length_, length) != length)
            setDuration(length);
    }

    /// Shows a part at `progress`, and ends it at 1. False when a callback has stopped or restarted this action.
    bool drive(IntervalAction& part, float progress) {
        const unsigned run = runId();
        // A part that has not started, or was stopped at the end of an earlier round, does not
        // have this target yet, so it is started here.
        if (part.target() != target())
            part.startWithTarget(target());
        part.update(progress);
        if (runId() != run)
            return false;
        if (progress >= 1)
            stopIfRunning(part);
        return true;
    }

    /// The progress of a part that began `start` seconds into the parts' length.
    float progressOf(const IntervalAction& part, float start, float progress) const {
        // Counted in the parts' own seconds, whatever duration was set from outside. With a length
        // of 4, a part of 2 seconds that begins at 1 is at time 1 when progress is 0.5, which is
        // half of its way.
        const float time = progress * length_ - start;
        // At progress 1 each part is complete, even if rounding left its time a little short. The
        // lower bound on the divisor matters for a part of no length whose start is still ahead:
        // it gives 0 instead of 0 / 0.
        return progress >= 1 || time >= part.duration() ? 1
                                                        : std::max(time, 0.0F) / std::max(part.duration(), kInstant);
    }

    const std::vector<ActionRef>& parts() const { return parts_; }
    float length() const { return length_; }

    /// Gives a new combination this one's duration.
    ActionRef atSamePace(ActionRef other) const {
        // Building the new combination set its duration to the length of its parts, so a duration
        // set from outside has to be carried over.
        other->setDuration(duration());
        return other;
    }

private:
    static constexpr float kInstant = 1e-6F;

    std::vector<ActionRef> parts_;
    float length_ = 0;
};

/// Plays its parts one after another, `rounds` times over.
class Sequence : public Combination {
public:
    Sequence(std::vector<ActionRef> steps, int rounds) : Combination(std::move(steps)), rounds_(std::max(rounds, 0)) {
        measure();
    }

    void startWithTarget(Node* target) override {
        Combination::startWithTarget(target);
        stepsDone_ = 0;
        stepStart_ = 0;
    }

    void update(float progress) override {
        // One update may finish several steps, so a long frame skips none of them. With no steps
        // or no rounds the product is 0, and the remainder below is not taken by zero.
        while (stepsDone_ < parts().size() * rounds_) {
            // The count runs on through the rounds: with 3 steps, a count of 4 is step 1 of the
            // second round.
            IntervalAction& step = *parts()[stepsDone_ % parts().size()];
            const float stepProgress = progressOf(step, stepStart_, progress);
            // After a restart the counters already belong to the new run, so they must not be
            // advanced here.
            if (!drive(step, stepProgress) || stepProgress < 1)
                return;
            stepStart_ += step.duration();
            ++stepsDone_;
        }
    }

    ActionRef reversed() const override {
        std::vector<ActionRef> steps;
        for (auto step = parts().rbegin(); step != parts().rend(); ++step)
            steps.push_back((*step)->reversed());
        return atSamePace(make<Sequence>(std::move(steps), rounds_));
    }

private:
    float lengthOfParts() const override {
        float round = 0;
        for (const ActionRef& step : parts())
            round += step->duration();
        return round * rounds_;
    }

    int rounds_;
    size_t stepsDone_ = 0;
    float stepStart_ = 0;
};

class Spawn : public Combination {
public:
    explicit Spawn(std::vector<ActionRef> parts) : Combination(std::move(parts)) { measure(); }

    void startWithTarget(Node* target) override {
        Combination::startWithTarget(target);
        finished_.assign(parts().size(), false);
    }

    void update(float progress) override {
        for (size_t i = 0; i < parts().size(); ++i) {
            // drive() has stopped this part, and driving it again would start it from the
            // beginning.
            if (finished_[i])
                continue;
            const float partProgress = progressOf(*parts()[i], 0, progress);
            if (!drive(*parts()[i], partProgress))
                return;
            finished_[i] = partProgress >= 1;
        }
    }

    ActionRef reversed() const override {
        std::vector<ActionRef> opposites;
        // A part that ended early must begin late in reverse. Beside one of 3 seconds, a part of 1
        // second waits 2 and then runs backwards, mirroring its place in the original.
        for (const ActionRef& part : parts())
            opposites.push_back(sequence({delay(length() - part->duration()), part->reversed()}));
        return atSamePace(spawn(std::move(opposites)));
    }

private:
    float lengthOfParts() const override {
        float longest = 0;
        for (const ActionRef& part : parts())
            longest = std::max(longest, part->duration());
        return longest;
    }

    std::vector<bool> finished_;
};

class Ease : public Combination {
public:
    using Curve = std::function<float(float progress)>;

    Ease(ActionRef action, Curve curve) : Combination({std::move(action)}), curve_(std::move(curve)) { measure(); }

    void startWithTarget(Node* target) override {
        Combination::startWithTarget(target);
        finished_ = false;
    }

    void update(float progress) override {
        if (finished_)
            return;
        // A steep curve reaches 1 early, and an odd rate can leave the range altogether.
        const float curved = curve_(progress);
        // A curve value that is not a number fails the comparison as well and counts as 1, so the
        // part still ends.
        const float eased = progress < 1 && curved < 1 ? std::max(curved, 0.0F) : 1;
        if (drive(*parts().front(), eased))
            finished_ = eased >= 1;
    }

    ActionRef reversed() const override {
        // Retraces the same states in the opposite order. With a square curve, 0.25 gives 1 - 0.75
        // * 0.75 = 0.4375 of the reversed action, which is the state at 0.5625 that the original
        // showed at 0.75.
        const Curve mirrored = [curve = curve_](float progress) { return 1 - curve(1 - progress); };
        return atSamePace(make<Ease>(parts().front()->reversed(), mirrored));
    }

private:
    float lengthOfParts() const override { return parts().front()->duration(); }

    Curve curve_;
    bool finished_ = false;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionRef action) : action_(orNothing(std::move(action))) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        action_->startWithTarget(target);
    }

    /// Ends at most one round a frame, so that neither a round of no length nor a long frame can hang it.
    void step(float seconds) override {
        const unsigned run = runId();
        // Starts the action again if it was stopped on its own while this one went on.
        if (action_->target() != target())
            action_->startWithTarget(target());
        action_->step(seconds);
        if (runId() != run || !action_->isDone())
            return;
        const float length = action_->duration();
        // What is left of the frame goes to the next round, less any whole rounds: with a length
        // of 2, an elapsed time of 2.5 leaves 0.5, and 5 leaves 1.
        const float overshoot = length > 0 ? std::fmod(action_->elapsed() - length, length) : 0;
        action_->stop();
        action_->startWithTarget(target());
        if (overshoot > 0)
            action_->step(overshoot);
    }

    void stop() override {
        stopIfRunning(*action_);
        Action::stop();
    }

    bool isDone() const override { return false; }

private:
    ActionRef action_;
};

} // namespace

ActionRef sequence(std::vector<ActionRef> steps) {
    return make<Sequence>(std::move(steps), 1);
}

ActionRef spawn(std::vector<ActionRef> parts) {
    return make<Spawn>(std::move(parts));
}

ActionRef repeat(ActionRef action, int times) {
    return make<Sequence>(std::vector{std::move(action)}, times);
}

// Returns a plain Action, which sequence() and the other combinations do not take: they need parts
// that have a duration.
Ref<Action> repeatForever(ActionRef action) {
    return make<RepeatForever>(std::move(action));
}

ActionRef easeIn(ActionRef action, float rate) {
    return make<Ease>(std::move(action), [rate](float progress) { return std::pow(progress, rate); });
}

ActionRef easeOut(ActionRef action, float rate) {
    // The inverse power rises fast and then slows: rate 2 turns 0.25 into 0.5. A rate of 0 or less
    // falls back to 1, an even pace.
    return easeIn(std::move(action), rate > 0 ? 1 / rate : 1);
}

ActionRef easeInOut(ActionRef action, float rate) {
    return make<Ease>(std::move(action), [rate](float progress) {
        // Two mirrored halves that meet at 0.5: rate 2 gives 0.125 at 0.25 and 0.875 at 0.75.
        return progress < 0.5F ? std::pow(2 * progress, rate) / 2 : 1 - std::pow(2 - 2 * progress, rate) / 2;
    });
}

} // namespace engine
