/*
 * Moves a container inside a clipped view by finger, by momentum or by an animated action. A touch
 * sets held_, enough travel sets dragging_, and letGo() turns a held touch into coasting_, even
 * one that never dragged, so that a container caught past its end still springs back. update()
 * measures the speed during a drag and spends it while coasting. The view's own shifts all go
 * through moveContainer(), which calls the scroll handler.
 */
#include "controls/ScrollView.h"

#include "actions/Actions.h"
#include "controls/HitTest.h"
#include "core/Log.h"
#include "render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kAnimatedScrollSeconds = 0.25F;
constexpr float kAnimatedScrollEase = 2;

/// The share of the finger's travel that the container follows once it is past its end.
constexpr float kOverpull = 0.4F;

// Rates of decay, each per second.
constexpr float kVelocityMemory = 30;
constexpr float kFriction = 3.5F;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 14;

/// Below these, in points a second and in points, the container is at rest.
constexpr float kRestingSpeed = 15;
constexpr float kRestingDistance = 0.5F;

// The share left after the given time. At a rate of 3.5 about 3% remains after a second, and many
// short steps multiply to the same as one long step.
float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

bool isAncestor(const Node* candidate, const Node& node) {
    return node.parent() && (node.parent() == candidate || isAncestor(candidate, *node.parent()));
}

} // namespace

Ref<ScrollView> ScrollView::create(Size viewSize, ScrollDirection direction) {
    return make<ScrollView>(viewSize, direction);
}

ScrollView::ScrollView(Size viewSize, ScrollDirection direction) : container_(Node::create()), direction_(direction) {
    setAnchor(kAnchorBottomLeft);
    setIgnoresAnchorForPosition(false);
    setViewSize(viewSize);
    container_->setContentSize(viewSize);
    addChild(container_);
    enableTouch(kDefaultTouchPriority, TouchMode::Sharing);
}

void ScrollView::setContainer(Node* container) {
    if (!ensure(container))
        return;
    // Keeps the new container alive through the swap, even if it hangs below the old one and would
    // be freed with it.
    const Ref<Node> held = container;
    // Must run while container_ is still the old one, whose actions it stops.
    stopScrolling();
    if (container != container_)
        removeChild(container_);
    container_ = held;
    container->setAnchor(kAnchorBottomLeft);
    if (container->parent() != this) {
        container->removeFromParent(false);
        addChild(container);
    }
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    stopScrolling();
    if (!animated) {
        moveContainer(offset);
        return;
    }
    // The action belongs to the container, which the game may keep longer than the view, hence the
    // weak reference.
    const auto glide = [view = Weak<ScrollView>(this), from = contentOffset(), offset](float progress) {
        if (view)
            view->moveContainer(from * (1 - progress) + offset * progress);
    };
    container_->runAction(easeInOut(tween(kAnimatedScrollSeconds, glide), kAnimatedScrollEase));
}

Vec2 ScrollView::minContainerOffset() const {
    // A container 1000 points tall in a view of 300 gives -700; one of 100 gives 200, which is
    // above the maximum of zero.
    return viewSize().toVec2() - container_->contentSize().toVec2() * container_->scale();
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    // The axes clamp in opposite order, which matters when the minimum exceeds the maximum. With
    // limits of 200 and 0, x ends at 0, the left, and y at 200, the top.
    return {std::min(std::max(offset.x, min.x), max.x), std::max(std::min(offset.y, max.y), min.y)};
}

void ScrollView::stopScrolling() {
    coasting_ = false;
    velocity_ = {0, 0};
    container_->stopAllActions();
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (!enabled)
        letGo();
    Layer::setTouchEnabled(enabled);
}

void ScrollView::update(float seconds) {
    // An action that the game runs on the container, to snap to a page for instance, takes over from a fling.
    if (container_->runningActionCount() > 0)
        coasting_ = false;
    if (dragging_)
        measureVelocity(seconds);
    else if (coasting_)
        coast(seconds);
}

void ScrollView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    letGo();
    Layer::onExit();
}

bool ScrollView::ccTouchBegan(const Touch& touch) {
    if (held_ || !containsWorldPoint(touch.location) || !isShownAt(*this, touch.location))
        return false;
    held_ = true;
    // A touch halts a fling at once, while an animated scroll runs on until the finger drags.
    coasting_ = false;
    velocity_ = {0, 0};
    recentTravel_ = {0, 0};
    return true;
}

void ScrollView::ccTouchMoved(const Touch& touch) {
    if (!dragging_ && touch.distanceFromStart() <= kDragDistance)
        return;
    // The first step counts from where the finger came down, so the container catches up with the
    // travel that was held back.
    const Vec2 from = dragging_ ? touch.previousLocation : touch.startLocation;
    if (!std::exchange(dragging_, true))
        stopScrolling();

    const Vec2 travel = (toNodeSpace(touch.location) - toNodeSpace(from)) * axes();
    recentTravel_ += travel;
    // Where the container would be if it followed the finger all the way.
    const Vec2 pulled = contentOffset() + overshoot(contentOffset()) * (1 / kOverpull - 1) + travel;
    // At 40 points past the end the finger has pulled 100. Ten more make 110, of which 0.4 shows,
    // so the container goes to 44. Without bouncing it stops at the end.
    moveContainer(pulled - overshoot(pulled) * (bounces_ ? 1 - kOverpull : 1));
}

void ScrollView::ccTouchEnded(const Touch&) {
    letGo();
}

void ScrollView::ccTouchCancelled(const Touch&) {
    // A cancelled touch flings nothing, but the container still springs back.
    velocity_ = {0, 0};
    letGo();
}

bool ScrollView::sharesTouchSwallowedBy(const TouchDelegate& swallower) const {
    const auto* node = dynamic_cast<const Node*>(&swallower);
    return node && (isAncestor(node, *this) || isAncestor(this, *node));
}

void ScrollView::visitContent() {
    Renderer::instance().pushClip(localBounds());
    Layer::visitContent();
    Renderer::instance().popClip();
}

Vec2 ScrollView::axes() const {
    return {direction_ == ScrollDirection::Vertical ? 0 : 1, direction_ == ScrollDirection::Horizontal ? 0 : 1};
}

Vec2 ScrollView::overshoot(Vec2 offset) const {
    return (offset - clampOffset(offset)) * axes();
}

void ScrollView::moveContainer(Vec2 offset) {
    // One NaN in the position would carry over into every later offset, which is computed from it.
    if (!isFinite(offset))
        return;
    container_->setPosition(offset);
    if (const std::function<void()> handler = onScroll_)
        handler();
}

/// A running average, so that a finger that rests before it lifts flings nothing.
void ScrollView::measureVelocity(float seconds) {
    if (seconds <= 0)
        return;
    // From rest, 10 points in a sixtieth of a second is a speed of 600, of which 39% counts at
    // once, giving about 236. Taking recentTravel_ out resets it, so no travel counts twice.
    const float kept = decay(kVelocityMemory, seconds);
    velocity_ = velocity_ * kept + std::exchange(recentTravel_, {0, 0}) / seconds * (1 - kept);
}

void ScrollView::coast(float seconds) {
    // The exact distance under friction, so that a slow frame throws the container no further than fast ones.
    Vec2 offset = contentOffset();
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        const float friction = overshoot(offset)[axis] == 0 ? kFriction : kFrictionPastEnd;
        // Within the limits a fling at 700 points a second can cover no more than 700 / 3.5 = 200
        // points.
        offset[axis] += velocity_[axis] * (1 - decay(friction, seconds)) / friction;
        velocity_[axis] *= decay(friction, seconds);
    }
    // The spring takes back a share of the overshoot: in a sixtieth of a second, 50 points shrink
    // to about 39.6.
    offset -= overshoot(offset) * (bounces_ ? 1 - decay(kSpring, seconds) : 1);

    // The spring only approaches the end, so the last fraction of a point is closed in one step.
    if (glm::length(velocity_) < kRestingSpeed && glm::length(overshoot(offset)) < kRestingDistance) {
        offset -= overshoot(offset);
        coasting_ = false;
    }
    moveContainer(offset);
}

void ScrollView::letGo() {
    // Only the first call after a touch starts a coast, so leaving the scene untouched starts
    // none.
    if (std::exchange(held_, false))
        coasting_ = true;
    dragging_ = false;
}

} // namespace engine
