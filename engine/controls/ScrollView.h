// Shows part of a larger container, which a finger drags and flings, and which springs back at its ends.
#pragma once

#include "scene/Layer.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// The node's own content size is the view; it is anchored at its bottom left corner. What scrolls is added to
/// container(). The view never swallows a touch, and still drags when its own window or a control inside it does.
class ScrollView : public Layer {
public:
    static constexpr int kDefaultTouchPriority = 0;
    /// How far a finger travels before it drags.
    static constexpr float kDragDistance = 10;

    /// It starts with an empty container of the view's size.
    static Ref<ScrollView> create(Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    explicit ScrollView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size) { setContentSize(size); }

    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }

    /// Whether the container can be pulled past its ends; on by default.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// Never null. The game may size it, place it and run actions on it directly.
    Node* container() const { return container_; }
    /// Removes the old container and anchors the new one at its bottom left corner.
    void setContainer(Node* container);

    /// The container's position. Setting it stops any scrolling, and does not hold it to the limits.
    Vec2 contentOffset() const { return container_->position(); }
    void setContentOffset(Vec2 offset, bool animated = false);

    /// The view's size less the container's: it shows the top, and the right end.
    Vec2 minContainerOffset() const;
    /// Zero: it shows the bottom, and the left end.
    Vec2 maxContainerOffset() const { return {0, 0}; }
    /// The nearest offset within the limits. A container smaller than the view rests at its top left.
    Vec2 clampOffset(Vec2 offset) const;

    void scrollToTop() { setContentOffset(clampOffset({0, minContainerOffset().y})); }
    void scrollToBottom() { setContentOffset(clampOffset(maxContainerOffset())); }

    /// Ends a fling, a spring or an animated scroll, and the container's other actions, where they are.
    void stopScrolling();
    /// Whether a finger is moving the container.
    bool isDragging() const { return dragging_; }

    /// Called whenever the view has moved the container.
    void setOnScroll(std::function<void()> handler) { onScroll_ = std::move(handler); }

    void setTouchEnabled(bool enabled) override;
    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    bool sharesTouchSwallowedBy(const TouchDelegate& swallower) const override;

protected:
    void visitContent() override;

private:
    /// 1 on the axes that scroll, else 0.
    Vec2 axes() const;
    /// How far an offset lies outside the limits, on the axes that scroll.
    Vec2 overshoot(Vec2 offset) const;
    void moveContainer(Vec2 offset);
    void measureVelocity(float seconds);
    void coast(float seconds);
    void letGo();

    Ref<Node> container_;
    ScrollDirection direction_;
    bool bounces_ = true;
    std::function<void()> onScroll_;

    bool held_ = false;
    bool dragging_ = false;
    bool coasting_ = false;
    /// How far the finger has dragged since the last frame.
    Vec2 recentTravel_{0, 0};
    /// In points a second.
    Vec2 velocity_{0, 0};
};

} // namespace engine
