// The actions that run a function.
#include "actions/Actions.h"

#include "core/Log.h"

#include <type_traits>

namespace engine {
namespace {

// Turns plain functions and small node operations into actions that can be timed, combined and
// reversed like the others. Callback passes its target and the progress to the function at each
// update, while Call and SetVisible ignore the progress and have the same effect at each update.
// The factories swap an empty function for a delay, since invoking an empty std::function throws.
class Callback : public IntervalAction {
public:
    using Function = std::function<void(Node* target, float progress)>;

    Callback(float seconds, Function function) : IntervalAction(seconds), function_(std::move(function)) {}

    void update(float progress) override { function_(target(), progress); }

    ActionRef reversed() const override {
        // The copy mirrors the progress: at 0.25 the function gets 0.75.
        return make<Callback>(duration(),
                              [function = function_](Node* target, float progress) { function(target, 1 - progress); });
    }

private:
    Function function_;
};

/// What call() makes: the progress does not matter to it, so it keeps the caller's function as it is.
template <class Function>
class Call : public IntervalAction {
public:
    explicit Call(Function function) : function_(std::move(function)) {}

    void update(float) override {
        if constexpr (std::is_invocable_v<Function, Node*>)
            function_(target());
        else
            function_();
    }

    // A plain call has no opposite, so its reverse runs the same function.
    ActionRef reversed() const override { return make<Call>(function_); }

private:
    Function function_;
};

class SetVisible : public IntervalAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}

    void update(float) override { target()->setVisible(visible_); }
    ActionRef reversed() const override { return make<SetVisible>(!visible_); }

private:
    bool visible_;
};

} // namespace

ActionRef tween(float seconds, std::function<void(float)> apply) {
    // The delay keeps the requested length, so the steps after it in a sequence keep their times.
    if (!ensure(apply))
        return delay(seconds);
    return make<Callback>(seconds, [apply = std::move(apply)](Node*, float progress) { apply(progress); });
}

ActionRef call(std::function<void()> callback) {
    if (!ensure(callback))
        return delay(0);
    return make<Call<std::function<void()>>>(std::move(callback));
}

ActionRef call(std::function<void(Node*)> callback) {
    if (!ensure(callback))
        return delay(0);
    return make<Call<std::function<void(Node*)>>>(std::move(callback));
}

ActionRef place(Vec2 position) {
    // The lambda needs a Node*, which selects the overload that passes the target.
    return call([position](Node* target) { target->setPosition(position); });
}

ActionRef show() {
    return make<SetVisible>(true);
}

ActionRef hide() {
    return make<SetVisible>(false);
}

ActionRef removeSelf() {
    return call([](Node* target) { target->removeFromParent(); });
}

} // namespace engine
