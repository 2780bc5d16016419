/*
 * An event passes first, finger by finger, through the listeners that claim single touches, and
 * then in one batch to the AllAtOnce listeners. A Began asks the listeners in order and notes each
 * claim in the listener; the later phases look those claims up. The live list and the copies that
 * dispatches walk share the Listener objects, so nulling the delegate on removal reaches walks
 * already under way.
 */
#include "input/TouchDispatcher.h"

#include "core/Object.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::add(TouchDelegate* delegate, int priority, TouchMode mode) {
    std::shared_ptr<Listener> listener;
    if (const auto known = findListener(delegate); known != listeners_.end()) {
        // The same object goes back into the list, which keeps its claims and lets a walk under
        // way see the new mode.
        listener = *known;
        listener->mode = mode;
        listener->priority = priority;
        listeners_.erase(known);
    } else {
        listener = std::make_shared<Listener>(Listener{delegate, priority, mode, {}});
    }
    // lower_bound gives the first place among equals: a new priority 0 in a list of -1, 0, 5 lands
    // at index 1, before the older 0.
    listeners_.insert(std::ranges::lower_bound(listeners_, priority, {}, &Listener::priority), listener);
}

void TouchDispatcher::remove(const TouchDelegate* delegate) {
    const auto known = findListener(delegate);
    if (known == listeners_.end())
        return;
    (*known)->delegate = nullptr;
    listeners_.erase(known);
}

bool TouchDispatcher::contains(const TouchDelegate* delegate) const {
    return findListener(delegate) != listeners_.end();
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const TouchPoint> points) {
    const DispatchScope scope;
    // A copy, so that a delegate added by one of these calls does not get the event that added it.
    const Listeners listeners = listeners_;
    std::vector<Touch> unswallowed;
    for (const TouchPoint& point : points) {
        const std::optional<Finger> finger =
            phase == TouchPhase::Began ? putDown(listeners, point) : carryOn(listeners, phase, point);
        // A touch claimed only by Sharing listeners counts as unswallowed, so the AllAtOnce
        // listeners hear of it too.
        if (finger && !finger->swallowed)
            unswallowed.push_back(finger->touch);
    }
    if (!unswallowed.empty())
        tellAllAtOnce(listeners, phase, unswallowed);
}

void TouchDispatcher::cancelAllTouches() {
    // Gathered first, because dispatch() erases from fingers_ as it goes.
    std::vector<TouchPoint> points;
    for (const Finger& finger : fingers_)
        points.push_back({finger.touch.id, finger.touch.location});
    dispatch(TouchPhase::Cancelled, points);
}

TouchDispatcher::Listeners::const_iterator TouchDispatcher::findListener(const TouchDelegate* delegate) const {
    return std::ranges::find(listeners_, delegate, &Listener::delegate);
}

TouchDispatcher::Finger* TouchDispatcher::findFinger(int id) {
    const auto finger = std::ranges::find_if(fingers_, [id](const Finger& down) { return down.touch.id == id; });
    return finger == fingers_.end() ? nullptr : &*finger;
}

TouchDispatcher::Finger TouchDispatcher::putDown(const Listeners& listeners, const TouchPoint& point) {
    // The host lost the end of this finger's previous touch.
    if (findFinger(point.id))
        dispatch(TouchPhase::Cancelled, {&point, 1});

    Finger finger{{point.id, point.position, point.position, point.position}};
    const Listener* swallower = nullptr;
    for (const std::shared_ptr<Listener>& listener : listeners) {
        TouchDelegate* delegate = listener->delegate;
        if (!delegate || listener->mode == TouchMode::AllAtOnce)
            continue;
        // After a swallow only delegates that agree to share with the swallower are asked. If the
        // swallower has been removed meanwhile, nobody further is.
        if (swallower && !(swallower->delegate && delegate->sharesTouchSwallowedBy(*swallower->delegate)))
            continue;
        if (!delegate->ccTouchBegan(finger.touch))
            continue;
        listener->claims.push_back(point.id);
        if (!swallower && listener->mode == TouchMode::Swallowing)
            swallower = listener.get();
    }
    finger.swallowed = swallower != nullptr;
    return fingers_.emplace_back(finger);
}

std::optional<TouchDispatcher::Finger> TouchDispatcher::carryOn(const Listeners& listeners, TouchPhase phase,
                                                                const TouchPoint& point) {
    Finger* down = findFinger(point.id);
    if (!down)
        return std::nullopt;
    // Location takes the new point and previousLocation the old one: a move from x 10 to 14 gives
    // a delta of 4.
    down->touch.previousLocation = std::exchange(down->touch.location, point.position);
    // Hooks get this copy, and a lifted finger is erased before they run, since a hook may start
    // another dispatch that changes fingers_ and leaves `down` dangling.
    const Finger finger = *down;
    if (phase != TouchPhase::Moved)
        fingers_.erase(fingers_.begin() + (down - fingers_.data()));
    for (const std::shared_ptr<Listener>& listener : listeners)
        tellClaimer(*listener, phase, finger.touch);
    return finger;
}

void TouchDispatcher::tellClaimer(Listener& listener, TouchPhase phase, const Touch& touch) {
    const auto claim = std::ranges::find(listener.claims, touch.id);
    if (!listener.delegate || claim == listener.claims.end())
        return;
    if (phase == TouchPhase::Moved) {
        listener.delegate->ccTouchMoved(touch);
        return;
    }
    // Dropped before the hook runs, as the hook may change the claims and invalidate the iterator.
    listener.claims.erase(claim);
    if (phase == TouchPhase::Ended)
        listener.delegate->ccTouchEnded(touch);
    else
        listener.delegate->ccTouchCancelled(touch);
}

void TouchDispatcher::tellAllAtOnce(const Listeners& listeners, TouchPhase phase, std::span<const Touch> touches) {
    for (const std::shared_ptr<Listener>& listener : listeners) {
        if (!listener->delegate || listener->mode != TouchMode::AllAtOnce)
            continue;
        switch (phase) {
        case TouchPhase::Began:
            listener->delegate->touchesBegan(touches);
            break;
        case TouchPhase::Moved:
            listener->delegate->touchesMoved(touches);
            break;
        case TouchPhase::Ended:
            listener->delegate->touchesEnded(touches);
            break;
        case TouchPhase::Cancelled:
            listener->delegate->touchesCancelled(touches);
            break;
        }
    }
}

} // namespace engine
