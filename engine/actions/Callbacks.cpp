// The actions that run a function.
#include "actions/Actions.h"

#include "core/Log.h"

namespace engine {
namespace {

class Callback : public IntervalAction {
public:
    using Function = std::function<void(Node* target, float progress)>;

    Callback(float seconds, Function function) : IntervalAction(seconds), function_(std::move(function)) {}

    void update(float progress) override { function_(target(), progress); }

    ActionRef reversed() const override {
        return make<Callback>(duration(),
                              [function = function_](Node* target, float progress) { function(target, 1 - progress); });
    }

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
    if (!ensure(apply))
        return delay(seconds);
    return make<Callback>(seconds, [apply = std::move(apply)](Node*, float progress) { apply(progress); });
}

ActionRef call(std::function<void()> callback) {
    if (!ensure(callback))
        return delay(0);
    return make<Callback>(0, [callback = std::move(callback)](Node*, float) { callback(); });
}

ActionRef call(std::function<void(Node*)> callback) {
    if (!ensure(callback))
        return delay(0);
    return make<Callback>(0, [callback = std::move(callback)](Node* target, float) { callback(target); });
}

ActionRef place(Vec2 position) {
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
