// Follows the fingers on the screen and hands their events to the touch delegates, in order.
#pragma once

#include "input/TouchDelegate.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class TouchDispatcher {
public:
    /// A delegate that is already listening keeps the touches it has claimed.
    void add(TouchDelegate* delegate, int priority, TouchMode mode);
    void remove(const TouchDelegate* delegate);
    bool contains(const TouchDelegate* delegate) const;

    /// Positions are in world space. Events of a finger that is not down are dropped.
    void dispatch(TouchPhase phase, std::span<const TouchPoint> points);
    void cancelAllTouches();

private:
    struct Listener {
        /// Null once removed, for the walks that are under way.
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        TouchMode mode = TouchMode::Swallowing;
        std::vector<int> claims;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    struct Finger {
        Touch touch;
        bool swallowed = false;
    };

    Listeners::const_iterator findListener(const TouchDelegate* delegate) const;
    Finger* findFinger(int id);
    Finger putDown(const Listeners& listeners, const TouchPoint& point);
    std::optional<Finger> carryOn(const Listeners& listeners, TouchPhase phase, const TouchPoint& point);
    static void tellClaimer(Listener& listener, TouchPhase phase, const Touch& touch);
    static void tellAllAtOnce(const Listeners& listeners, TouchPhase phase, std::span<const Touch> touches);

    /// In the order of asking.
    Listeners listeners_;
    std::vector<Finger> fingers_;
};

} // namespace engine
