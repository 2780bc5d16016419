// The bases of everything that changes a node over time. actions/Actions.h has the ready-made ones.
#pragma once

#include "scene/Node.h"

namespace engine {

/// An action runs on one node at a time, and can be run again, there or elsewhere, as often as needed.
class Action : public Object {
public:
    /// Called at every start. An override calls its base class's and then notes the state that it starts from.
    virtual void startWithTarget(Node* target);
    /// Called when the action has finished or is stopped. An override calls its base class's last.
    virtual void stop();
    virtual void step(float seconds) = 0;
    virtual bool isDone() const = 0;

    /// Null unless the action is running.
    Node* target() const { return target_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    /// Changes at every start and stop, so that an action can tell whether a callback of its own interfered.
    unsigned runId() const { return runId_; }

private:
    Weak<Node> target_;
    int tag_ = kNoTag;
    unsigned runId_ = 0;
};

/// An action of known length, which may be zero. A subclass overrides update().
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds = 0) { setDuration(seconds); }

    float duration() const { return duration_; }
    /// May change while the action runs. A sequence or a spawn reads its parts' durations each time it starts.
    void setDuration(float seconds);
    float elapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return done_; }

    /// Shows the state at `progress`, which runs from 0 to 1; the last call has exactly 1.
    virtual void update(float progress) = 0;

    /// A new action that undoes this one; null, with an error line, for one that has no opposite.
    virtual Ref<IntervalAction> reversed() const;

private:
    float duration_ = 0;
    float elapsed_ = 0;
    bool done_ = false;
};

using ActionRef = Ref<IntervalAction>;

} // namespace engine
