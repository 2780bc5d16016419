// Delayed calls, which the main loop counts down at the end of every frame.
#pragma once

#include "foundation/EngineNames.h"

#include <functional>
#include <vector>

class NewsBackOff : public engine::Object {
public:
    static NewsBackOff* getInstance();

    /// Calls `(target->*function)(argument)` after `delay` seconds, unless the target is null or gone by then.
    template <class Target>
    void newsFonc(int argument, std::type_identity_t<Target>* target, void (Target::*function)(int), float delay) {
        if (target)
            calls_.push_back({target, delay, [=] { (target->*function)(argument); }});
    }

    void newsUpdate(float seconds);

private:
    struct DelayedCall {
        Weak<engine::Object> target;
        float remainingSeconds = 0;
        std::function<void()> run;
    };

    std::vector<DelayedCall> calls_;
};
