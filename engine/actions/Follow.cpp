// The action that keeps a node in the middle of the screen by moving its parent.
#include "actions/Actions.h"

#include "core/Log.h"
#include "scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

/// Along one axis: the point nearest to `wanted` around which a view of `extent` stays between `low` and `high`.
float keepViewInside(float wanted, float extent, float low, float high) {
    const float first = low + extent / 2;
    const float last = high - extent / 2;
    return first < last ? std::clamp(wanted, first, last) : (low + high) / 2;
}

class Follow : public Action {
public:
    Follow(Node* leader, const Rect& bounds) : leader_(leader), bounds_(bounds) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        step(0);
    }

    void step(float) override {
        if (!leader_)
            return;
        // Where things would lie with the target at position zero.
        Transform unplaced = target()->nodeToParent();
        unplaced.origin -= target()->position();

        const Size screen = screenSize();
        Vec2 middle = unplaced.apply(leader_->position());
        if (!bounds_.empty()) {
            const Rect limits = unplaced.apply(bounds_);
            middle = {keepViewInside(middle.x, screen.width, limits.x, limits.maxX()),
                      keepViewInside(middle.y, screen.height, limits.y, limits.maxY())};
        }
        if (isFinite(middle))
            target()->setPosition(screen.center() - middle);
    }

    bool isDone() const override { return !leader_; }

private:
    Weak<Node> leader_;
    Rect bounds_;
};

} // namespace

Ref<Action> follow(Node* leader, const Rect& bounds) {
    ensure(leader);
    return make<Follow>(leader, bounds);
}

} // namespace engine
