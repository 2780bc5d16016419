// The actions that change one property of a node over time.
#include "actions/Actions.h"

#include "core/Log.h"
#include "render/ProgressTimer.h"
#include "render/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

// Changes a node's position, scale, rotation, opacity, colour, visibility, progress or frame as an
// action's progress runs from 0 to 1. Most factories build a Change from a Begin, which reads the
// node at the start and returns the Apply that each update calls, and an optional Reverse, which
// builds the opposite action. MoveTo, Blink and MoveAndArrive keep their state in fields instead.
// The Apply functions hold a reference or plain pointer to the node, so they must not run after
// the node is gone.
constexpr float kFullTurn = 360;

/// Shows the state at a progress from 0 to 1.
using Apply = std::function<void(float progress)>;
/// Notes the state that a node starts from.
using Begin = std::function<Apply(Node& node)>;
using Reverse = std::function<ActionRef(float seconds)>;

class Change : public IntervalAction {
public:
    Change(float seconds, Begin begin, Reverse reverse)
        : IntervalAction(seconds), begin_(std::move(begin)), reverse_(std::move(reverse)) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        // Made anew at each start, so an action that is run again sets out from the node's state
        // at that moment, not from that of the first run.
        apply_ = begin_(*target);
    }

    void update(float progress) override {
        // Empty for a delay, and when filling() or flipping() got a node of the wrong kind or no
        // frames; the action then just lets its time pass.
        if (apply_)
            apply_(progress);
    }

    ActionRef reversed() const override { return reverse_ ? reverse_(duration()) : IntervalAction::reversed(); }

private:
    Begin begin_;
    Reverse reverse_;
    Apply apply_;
};

/// The plainest and commonest move, a walk's, made without the function objects of a general change.
class MoveTo : public IntervalAction {
public:
    MoveTo(float seconds, Vec2 position) : IntervalAction(seconds), to_(position) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        from_ = target->position();
    }

    void update(float progress) override;

private:
    Vec2 from_;
    Vec2 to_;
};

class Blink : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), times_(times) {}

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        wasVisible_ = target->isVisible();
    }

    // Each blink is hidden for its first half and shown for its second: with 2 blinks the node is
    // hidden up to progress 0.25 and shown from there to 0.5. At progress 1 the remainder is 0,
    // which hides the node, so stop() has to put the visibility back.
    void update(float progress) override { target()->setVisible(std::fmod(progress * times_, 1.0F) >= 0.5F); }

    void stop() override {
        // Comes before the base class's stop(), while the target is still at hand. Without a
        // target there is nothing to restore.
        if (target())
            target()->setVisible(wasVisible_);
        IntervalAction::stop();
    }

    ActionRef reversed() const override { return blink(duration(), times_); }

private:
    int times_;
    bool wasVisible_ = true;
};

ActionRef change(float seconds, Begin begin, Reverse reverse = {}) {
    return make<Change>(seconds, std::move(begin), std::move(reverse));
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

uint8_t mix(uint8_t from, uint8_t to, float progress) {
    // The difference is taken as an int, so it may be negative: from 200 to 100 at 0.25 gives 175.
    // The clamp keeps a progress outside 0 to 1 from wrapping round in the byte.
    return static_cast<uint8_t>(std::clamp<long>(std::lround(from + (to - from) * progress), 0, kOpaque));
}

Vec2 hop(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * jumps, 1.0F);
    // A parabola that is 0 at both ends of a jump and `height` in its middle: with 2 jumps of
    // height 10, progress 0.25 is phase 0.5 and gives 10. At progress 1 the phase is back at 0, so
    // the node lands; with no jumps it stays at 0 throughout.
    return {0, height * 4 * phase * (1 - phase)};
}

void MoveTo::update(float progress) {
    if (Node* node = target())
        node->setPosition(mix(from_, to_, progress));
}

Vec2 pointOnCurve(Vec2 start, const BezierPath& path, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + path.control1 * (3 * u * u * t) + path.control2 * (3 * u * t * t) +
           path.end * (t * t * t);
}

/// Moves a node by offsetAt(progress) from where it would otherwise be.
Begin displace(std::function<Vec2(float progress)> offsetAt) {
    return [offsetAt = std::move(offsetAt)](Node& node) {
        return [&node, offsetAt, base = node.position(), placed = node.position()](float progress) mutable {
            // Takes in whatever else has moved the node since the last update, so that several
            // displacements can run on it together. If this one left the node at 60 and it is now
            // at 65, the base shifts by 5 and the other move is kept instead of overwritten.
            base += node.position() - placed;
            node.setPosition(base + offsetAt(progress));
            placed = node.position();
        };
    };
}

Apply scaling(Node& node, Vec2 to) {
    return [&node, from = node.scale(), to](float progress) { node.setScale(mix(from, to, progress)); };
}

Apply turning(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

Apply fading(Node& node, uint8_t from, uint8_t to) {
    return [&node, from, to](float progress) { node.setOpacity(mix(from, to, progress)); };
}

Apply filling(Node& node, std::optional<float> from, float to) {
    auto* timer = dynamic_cast<ProgressTimer*>(&node);
    if (!ensure(timer))
        return {};
    // Without a given start, the percentage is read here, when the action starts, not when it is
    // made.
    return [timer, from = from.value_or(timer->percentage()), to](float progress) {
        timer->setPercentage(std::lerp(from, to, progress));
    };
}

Apply flipping(Node& node, const std::vector<Ref<SpriteFrame>>& frames) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!ensure(sprite) || frames.empty())
        return {};
    // The frames are held by reference. They live in the function that animate() makes and Change
    // keeps as begin_, so begin_ must stay in place for as long as apply_ may be called.
    return [sprite, &frames](float progress) {
        // Each frame gets an equal share: of 4 frames, progress 0.5 shows index 2. Progress 1
        // would give index 4, past the end, and the minimum brings it back to 3.
        SpriteFrame* frame = frames[std::min(static_cast<size_t>(progress * frames.size()), frames.size() - 1)];
        if (sprite->frame() != frame)
            sprite->setFrame(frame);
    };
}

} // namespace

void detail::MoveAndArrive::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    moving_ = false;
    arrived_ = false;
}

void detail::MoveAndArrive::update(float progress) {
    Node* node = target();
    if (arrived_ || !node)
        return;
    // The starting point is read at the first update instead of in startWithTarget(), so a move of
    // the node between the two is taken into account.
    if (!std::exchange(moving_, true))
        from_ = node->position();
    // The share of the way is reckoned from the time as a sequence reckons its steps', to the last bit, so that a walk
    // goes through the same points as a move followed by a call; a time that rounds up to the whole arrives then.
    constexpr float kInstant = 1e-6F;
    const float time = progress * duration();
    // With a duration of 0 the time is already the whole, so the node arrives at the first update
    // whatever the progress.
    const float share = progress >= 1 || time >= duration() ? 1 : std::max(time, 0.0F) / std::max(duration(), kInstant);
    node->setPosition(mix(from_, to_, share));
    if (share >= 1) {
        // Set before the call, because arrived() may start this action again. Setting it
        // afterwards would mark the new run as finished before it had moved.
        arrived_ = true;
        arrived(node);
    }
}

ActionRef moveTo(float seconds, Vec2 position) {
    return make<MoveTo>(seconds, position);
}

ActionRef moveBy(float seconds, Vec2 offset) {
    // A jump of no height adds nothing to the offset, which leaves a straight move that can be
    // combined with other displacements and reversed.
    return jumpBy(seconds, offset, 0);
}

ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return change(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float progress) {
            node.setPosition(mix(from, position, progress) + hop(height, jumps, progress));
        };
    });
}

ActionRef jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return change(seconds, displace([=](float progress) { return offset * progress + hop(height, jumps, progress); }),
                  [=](float time) { return jumpBy(time, -offset, height, jumps); });
}

ActionRef bezierTo(float seconds, const BezierPath& path) {
    return change(seconds, [path](Node& node) {
        return [&node, path, from = node.position()](float progress) {
            node.setPosition(pointOnCurve(from, path, progress));
        };
    });
}

ActionRef bezierBy(float seconds, const BezierPath& path) {
    // The same curve seen from its end: the control points swap places and all are measured from
    // `end`. Along one axis, controls 2 and 6 with end 10 become -4 and -8 with end -10.
    const BezierPath back{path.control2 - path.end, path.control1 - path.end, -path.end};
    return change(seconds, displace([path](float progress) {
                      return pointOnCurve({0, 0}, path, progress);
                  }),
                  [back](float time) { return bezierBy(time, back); });
}

ActionRef scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2(scale));
}

ActionRef scaleTo(float seconds, Vec2 scale) {
    return change(seconds, [scale](Node& node) { return scaling(node, scale); });
}

ActionRef scaleBy(float seconds, float factor) {
    return scaleBy(seconds, Vec2(factor));
}

ActionRef scaleBy(float seconds, Vec2 factor) {
    const Begin begin = [factor](Node& node) { return scaling(node, node.scale() * factor); };
    // A factor of 0 has no inverse to scale back by, so the change is made without a reverse of
    // its own.
    if (factor.x == 0 || factor.y == 0)
        return change(seconds, begin);
    return change(seconds, begin, [factor](float time) { return scaleBy(time, 1.0F / factor); });
}

ActionRef rotateTo(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        // Turns the short way round by shifting the start by whole turns. From 350 to 10 the
        // remainder of -340 is 20, so the turn runs from -10 to 10 and not back through 180. The
        // end is exactly the angle asked for.
        return turning(node, degrees - std::remainder(degrees - node.rotation(), kFullTurn), degrees);
    });
}

ActionRef rotateBy(float seconds, float degrees) {
    const Begin begin = [degrees](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); };
    return change(seconds, begin, [degrees](float time) { return rotateBy(time, -degrees); });
}

ActionRef fadeIn(float seconds) {
    // Starts from 0 whatever the node's opacity is, unlike fadeTo(), so a node that is partly
    // visible jumps to transparent first.
    const Begin begin = [](Node& node) { return fading(node, 0, kOpaque); };
    return change(seconds, begin, fadeOut);
}

ActionRef fadeOut(float seconds) {
    const Begin begin = [](Node& node) { return fading(node, kOpaque, 0); };
    return change(seconds, begin, fadeIn);
}

ActionRef fadeTo(float seconds, uint8_t opacity) {
    return change(seconds, [opacity](Node& node) { return fading(node, node.opacity(), opacity); });
}

ActionRef tintTo(float seconds, Color color) {
    return change(seconds, [to = color](Node& node) {
        return [&node, from = node.color(), to](float progress) {
            node.setColor({mix(from.r, to.r, progress), mix(from.g, to.g, progress), mix(from.b, to.b, progress)});
        };
    });
}

ActionRef blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}

ActionRef progressTo(float seconds, float percent) {
    return change(seconds, [percent](Node& node) { return filling(node, std::nullopt, percent); });
}

ActionRef progressFromTo(float seconds, float from, float to) {
    const Begin begin = [from, to](Node& node) { return filling(node, from, to); };
    return change(seconds, begin, [from, to](float time) { return progressFromTo(time, to, from); });
}

ActionRef animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame) {
    // Done before the duration is worked out, so null frames take no time: 5 frames with one null,
    // at 0.1 seconds each, last 0.4. flipping() can then count on each frame being there.
    std::erase_if(frames, [](const Ref<SpriteFrame>& frame) { return !frame; });
    const Begin begin = [frames](Node& node) { return flipping(node, frames); };
    return change(secondsPerFrame * frames.size(), begin, [frames](float time) {
        // Turns the whole time back into a time per frame, so a reverse made after the duration
        // was changed keeps the new one. The maximum avoids dividing by zero when there are no
        // frames.
        return animate({frames.rbegin(), frames.rend()}, time / std::max<size_t>(frames.size(), 1));
    });
}

ActionRef delay(float seconds) {
    // An empty Apply makes Change::update() do nothing.
    const Begin begin = [](Node&) { return Apply(); };
    return change(seconds, begin, delay);
}

} // namespace engine
