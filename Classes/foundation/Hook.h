// A call from a lower layer into a higher one: the lower layer declares the hook, and the higher one fills it at
// start-up. Notifications that may have several listeners are signals (Signal.h); a hook has one answer.
#pragma once

#include "foundation/Connection.h"

#include <functional>
#include <utility>
#include <vector>

template <class Signature>
class Hook;

/// Until it is filled, and after reset(), calling it does nothing and gives its fallback, by default a
/// value-initialised R, so that a lower layer runs on its own in tests.
template <class R, class... Args>
class Hook<R(Args...)> {
public:
    Hook() = default;
    /// What a call gives while the hook is not filled.
    explicit Hook(R fallback) : fallback_(std::move(fallback)) {}

    void fill(std::function<R(Args...)> function) { function_ = std::move(function); }
    void reset() { function_ = nullptr; }
    bool isFilled() const { return static_cast<bool>(function_); }

    R operator()(Args... args) const {
        if (!function_)
            return fallback_;
        return function_(std::forward<Args>(args)...);
    }

private:
    std::function<R(Args...)> function_;
    R fallback_{};
};

/// A hook that gives nothing needs no fallback.
template <class... Args>
class Hook<void(Args...)> {
public:
    void fill(std::function<void(Args...)> function) { function_ = std::move(function); }
    void reset() { function_ = nullptr; }
    bool isFilled() const { return static_cast<bool>(function_); }

    void operator()(Args... args) const {
        if (function_)
            function_(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> function_;
};

/// The connections that a higher layer makes to a lower one's signals at start-up, which end when they are made anew.
using HookConnections = std::vector<ScopedConnection>;
