// The ready-made actions: `node->runAction(sequence({moveBy(1, {0, 40}), fadeOut(0.5F), removeSelf()}))`.
// Times are seconds and angles are degrees, clockwise. A null part is an error line and counts as doing nothing.
#pragma once

#include "actions/Action.h"

#include <functional>
#include <vector>

namespace engine {

class SpriteFrame;

// Changes over time. Each starts from the state that the node has when the action starts.

/// The ...To moves end exactly on their target. The ...By moves add up with whatever else moves the node meanwhile.
ActionRef moveTo(float seconds, Vec2 position);
/// Does what sequence({moveTo(seconds, position), call(arrive)}) does, as one action that keeps `arrive` as it is:
/// for the walks of a crowd, each replaced at every report. `arrive` takes the node.
template <class Arrive>
ActionRef moveToAndCall(float seconds, Vec2 position, Arrive arrive);
ActionRef moveBy(float seconds, Vec2 offset);
ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
ActionRef jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);

/// A cubic curve from the node's position: in the parent's space for bezierTo(), relative for bezierBy().
struct BezierPath {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
ActionRef bezierTo(float seconds, const BezierPath& path);
ActionRef bezierBy(float seconds, const BezierPath& path);

ActionRef scaleTo(float seconds, float scale);
ActionRef scaleTo(float seconds, Vec2 scale);
ActionRef scaleBy(float seconds, float factor);
ActionRef scaleBy(float seconds, Vec2 factor);

/// Turns the shortest way.
ActionRef rotateTo(float seconds, float degrees);
/// Turns the whole amount, also past 360.
ActionRef rotateBy(float seconds, float degrees);

/// From transparent to opaque and from opaque to transparent, whatever the opacity was.
ActionRef fadeIn(float seconds);
ActionRef fadeOut(float seconds);
ActionRef fadeTo(float seconds, uint8_t opacity);
ActionRef tintTo(float seconds, Color color);

/// Hides and shows the node `times` times and leaves it as visible as it was.
ActionRef blink(float seconds, int times);

/// For a ProgressTimer; in percent.
ActionRef progressTo(float seconds, float percent);
ActionRef progressFromTo(float seconds, float from, float to);

/// For a Sprite: shows the frames in turn and stays on the last. Null frames are left out.
ActionRef animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);

/// Calls back every frame with the progress from 0 to 1.
ActionRef tween(float seconds, std::function<void(float progress)> apply);

ActionRef delay(float seconds);

// Things that take no time.

ActionRef call(std::function<void()> callback);
/// Passes the node that the action runs on.
ActionRef call(std::function<void(Node* target)> callback);
ActionRef place(Vec2 position);
ActionRef show();
ActionRef hide();
/// Like any other stop, this skips the steps that follow it.
ActionRef removeSelf();

// Combinations. A part runs in one combination at a time; a sequence may name the same step more than once.

ActionRef sequence(std::vector<ActionRef> steps);
/// Runs all at once, for as long as the longest.
ActionRef spawn(std::vector<ActionRef> parts);
ActionRef repeat(ActionRef action, int times);
Ref<Action> repeatForever(ActionRef action);

/// Progress t becomes t^rate.
ActionRef easeIn(ActionRef action, float rate);
/// Progress t becomes t^(1 / rate).
ActionRef easeOut(ActionRef action, float rate);
/// The first half as easeIn(), the second half its mirror image.
ActionRef easeInOut(ActionRef action, float rate);

/// Keeps moving the node, a map for instance, so that its child `leader` is in the middle of the screen, but never so
/// far that anything outside `bounds` (in the node's space; empty for no limit) shows. Bounds smaller than the screen
/// are centred. It ends when the leader is destroyed.
Ref<Action> follow(Node* leader, const Rect& bounds = {});

namespace detail {

/// The move of moveToAndCall(), which calls arrived() once, when it reaches its point. As in a sequence, the move
/// starts from where the node is at its first step, and does nothing more once it has arrived.
class MoveAndArrive : public IntervalAction {
public:
    MoveAndArrive(float seconds, Vec2 position) : IntervalAction(seconds), to_(position) {}

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    virtual void arrived(Node* target) = 0;

private:
    Vec2 from_;
    Vec2 to_;
    bool moving_ = false;
    bool arrived_ = false;
};

template <class Arrive>
class MoveAndCall final : public MoveAndArrive {
public:
    MoveAndCall(float seconds, Vec2 position, Arrive arrive)
        : MoveAndArrive(seconds, position), arrive_(std::move(arrive)) {}

private:
    void arrived(Node* target) override { arrive_(target); }

    Arrive arrive_;
};

} // namespace detail

template <class Arrive>
ActionRef moveToAndCall(float seconds, Vec2 position, Arrive arrive) {
    return make<detail::MoveAndCall<Arrive>>(seconds, position, std::move(arrive));
}

} // namespace engine
