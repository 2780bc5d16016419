// A scroll view whose container holds pages side by side, and which a swipe turns a page at a time.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/Signal.h"
#include "scene/Layer.h"

namespace engine {
class ScrollView;
}

/// The owner adds it to a host, lays its pages out in container(), tells it where a touch began and calls
/// onTouchEnded() when that touch ends. Pages count from 1.
class myScrollView : public engine::Layer {
public:
    /// A swipe farther than this turns the page.
    static constexpr int kSwipeDistance = 64;
    /// Seconds to travel a whole page.
    static constexpr double kSecondsPerPage = 0.5;

    static Ref<myScrollView> create() { return make<myScrollView>(); }

    /// The layer's own initialisation stays callable beside this one.
    using engine::Layer::init;
    /// Takes the host's size, and scrolls along `direction`: 0 across, 1 up and down.
    void init(Node* host, int direction);

    /// Emitted after a swipe or a call has turned the page.
    c_signal<void> pageChanged;

    /// Shows "page/count" as given, and keeps each at least 1.
    void setYeMian(int page, int count);
    /// Moves the container to the current page, at half a second a page.
    void UpdateOffset();
    /// The previous page; on the first only snaps back.
    void onPageLayout_R();
    /// The next page; on the last only snaps back.
    void onPageLayout_L();
    void onTouchEnded(const engine::Touch& touch);

    /// Null until init() has made it.
    engine::ScrollView* scrollView() const { return scrollView_; }
    Node* container() const { return container_; }
    void setPageLabel(Node* label) { pageLabel_ = label; }
    /// In the scroll view's own space.
    void setTouchStart(Vec2 point) { touchStart_ = point; }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    int direction() const { return direction_; }
    float snapDuration() const { return snapDuration_; }
    Vec2 targetPosition() const { return target_; }

private:
    void showPage();
    void turnTo(int page);

    Ref<engine::ScrollView> scrollView_;
    Ref<Node> container_;
    Weak<Node> pageLabel_;
    Vec2 touchStart_{};
    Vec2 target_{};
    float snapDuration_ = 0;
    int direction_ = 0;
    int page_ = 1;
    int pageCount_ = 1;
};
