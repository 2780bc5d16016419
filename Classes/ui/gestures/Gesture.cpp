/*
 * Turns touches that start in the central zone into gestures for WorldControls. Each new touch
 * settles the mode from the number of tracked fingers: one may become a swipe, judged when it is
 * lifted, and two make a pinch, which sets the scale level as they move. The swipe's time is
 * counted by update(), which runs only in the scene.
 */
#include "ui/gestures/Gesture.h"

#include "scene/Director.h"
#include "ui/UiHost.h"
#include "ui/gestures/WorldControls.h"
#include "ui/windows/UiMgr.h"

using engine::Touch;

namespace {

constexpr int kTagZone = 0;
/// All-touches layers get what no handler swallowed, so the priority only orders it among them.
constexpr int kTouchGestures = 0;
/// How much smaller than the screen the zone is.
constexpr Size kZoneInset{400, 40};
constexpr size_t kPinchFingers = 2;
constexpr float kSpreadPerLevel = 50;
constexpr float kMaxSwipeSeconds = 1;
constexpr float kSwipeRise = 30;

} // namespace

Gesture::Gesture() {
    const Size screen = engine::screenSize();
    const auto zone = Node::create();
    // On a screen of 960 by 640 the zone is 560 by 600, which leaves 200 free on the left and
    // right and 20 above and below.
    zone->setContentSize({screen.width - kZoneInset.width, screen.height - kZoneInset.height});
    zone->setAnchor(engine::kAnchorCenter);
    zone->setPosition(screen.center());
    addChild(zone, 0, kTagZone);
    zone_ = zone;
    enableTouch(kTouchGestures, engine::TouchMode::AllAtOnce);
}

bool Gesture::isRect(Vec2 point) const {
    return zone_->boundingBox().contains(point);
}

void Gesture::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void Gesture::onExit() {
    unscheduleUpdate();
    tracked_.clear();
    mode_ = Mode::None;
    Layer::onExit();
}

void Gesture::touchesBegan(std::span<const Touch> touches) {
    elapsed_ = 0;
    for (const Touch& touch : touches) {
        const Vec2 point = toNodeSpace(touch.location);
        if (tracked_.size() < kPinchFingers && isRect(point))
            tracked_[touch.id] = point;
    }
    WorldControls* controls = uiHost().worldControls();
    if (tracked_.size() == kPinchFingers && controls) {
        mode_ = Mode::Pinch;
        startSpread_ = spread();
        startLevel_ = controls->roleScaleLevel();
    } else {
        mode_ = tracked_.size() == 1 && controls ? Mode::Swipe : Mode::None;
    }
}

void Gesture::touchesMoved(std::span<const Touch> touches) {
    // In a swipe the tracked point stays where the finger landed, as isSwipeUp() needs it.
    if (mode_ != Mode::Pinch)
        return;
    for (const Touch& touch : touches) {
        if (tracked_.contains(touch.id))
            tracked_[touch.id] = toNodeSpace(touch.location);
    }
    // Counted from the start of the pinch and cut towards zero: a spread grown from 100 to 230
    // gives 2 steps, one shrunk to 60 gives none.
    const int steps = static_cast<int>((spread() - startSpread_) / kSpreadPerLevel);
    uiHost().worldControls()->setRoleScaleLevel(startLevel_ + steps);
}

void Gesture::touchesEnded(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        // Judged before forget(), which erases the starting point and resets the mode.
        const bool swiped = isSwipeUp(touch);
        forget(touch);
        if (swiped)
            uiHost().worldControls()->onSwipeUp();
    }
}

void Gesture::touchesCancelled(std::span<const Touch> touches) {
    for (const Touch& touch : touches)
        forget(touch);
}

float Gesture::spread() const {
    return glm::distance(tracked_.begin()->second, tracked_.rbegin()->second);
}

// From a start at y 100, an end at 140 within a second counts and one at 125 does not; sideways
// travel is ignored.
bool Gesture::isSwipeUp(const Touch& touch) const {
    const auto start = tracked_.find(touch.id);
    return mode_ == Mode::Swipe && start != tracked_.end() && UiMgr::getInstance()->isWorldGestureEnabled() &&
           elapsed_ <= kMaxSwipeSeconds && toNodeSpace(touch.location).y - start->second.y > kSwipeRise;
}

void Gesture::forget(const Touch& touch) {
    tracked_.erase(touch.id);
    if (tracked_.size() < kPinchFingers)
        mode_ = Mode::None;
}
