// The hooks of anything that takes touches, node or not.
#pragma once

#include "input/Touch.h"

#include <span>

namespace engine {

enum class TouchMode {
    /// One touch at a time; a touch that this delegate claims reaches nobody after it.
    Swallowing,
    /// One touch at a time; a claimed touch still goes on to the others.
    Sharing,
    /// The touches that nobody swallowed, together, through the touches...() hooks.
    AllAtOnce,
};

/// Delegates are asked by ascending priority, and among equals the one that began listening last comes first.
/// Hidden nodes are asked too. Listening ends with the delegate, and may begin or end during a dispatch.
class TouchDelegate {
public:
    virtual ~TouchDelegate();

    /// Calling it again counts as beginning anew, but keeps the touches that have been claimed.
    virtual void listenForTouches(int priority, TouchMode mode = TouchMode::Swallowing);
    void stopListeningForTouches();
    bool isListeningForTouches() const;

    /// True claims the touch: only a claimer hears of its moves and its end.
    virtual bool ccTouchBegan(const Touch&) { return false; }
    virtual void ccTouchMoved(const Touch&) {}
    virtual void ccTouchEnded(const Touch&) {}
    virtual void ccTouchCancelled(const Touch&) {}

    /// Lets a delegate be asked about a touch that one before it has swallowed.
    virtual bool sharesTouchSwallowedBy(const TouchDelegate&) const { return false; }

    virtual void touchesBegan(std::span<const Touch>) {}
    virtual void touchesMoved(std::span<const Touch>) {}
    virtual void touchesEnded(std::span<const Touch>) {}
    virtual void touchesCancelled(std::span<const Touch>) {}
};

} // namespace engine
