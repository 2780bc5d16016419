/*
 * Turns the distance of a finished touch into a page change or a return to the current page. The
 * swipe handlers pick the page, UpdateOffset() starts the movement, and the label and pageChanged
 * follow without waiting for it to end. Until setYeMian() gives a larger count, there is one page.
 */
#include "ui/lists/PagedScrollView.h"

#include "actions/Actions.h"
#include "controls/ScrollView.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/TextHelpers.h"

#include <cmath>

void myScrollView::init(Node* host, int direction) {
    direction_ = direction;
    if (!ensure(host))
        return;
    setContentSize(host->contentSize());
    scrollView_ = createScrollViewWithContent(host, direction);
    if (!scrollView_) {
        logError("myScrollView: no scroll view over its host");
        return;
    }
    scrollView_->setPosition({0, 0});
    addChild(scrollView_);
    container_ = Node::create();
    container_->setContentSize(contentSize());
    scrollView_->setContainer(container_);
    target_ = {0, 0};
}

void myScrollView::setYeMian(int page, int count) {
    // The label gets the raw numbers, so it can show 0/0 while page_ and pageCount_ become 1.
    setLabelString(pageLabel_, fmt::format("{}/{}", page, count));
    pageCount_ = std::max(count, 1);
    page_ = std::max(page, 1);
}

void myScrollView::UpdateOffset() {
    page_ = std::clamp(page_, 1, pageCount_);
    if (!scrollView_ || !container_)
        return;
    // Whatever still moves the container must stop first, or it would pull against the new action.
    scrollView_->stopScrolling();
    scrollView_->unscheduleAll();
    scrollView_->stopAllActions();
    container_->stopAllActions();
    const double width = contentSize().width;
    const double travelled = (page_ - 1) * width;
    target_ = {static_cast<float>(-travelled), 0};
    // The time follows the remaining distance: 600 wide, going to page 3 from offset -900, it is
    // 300 / 600 * 0.5 = 0.25 seconds.
    snapDuration_ = width > 0 ? static_cast<float>(std::abs(std::abs(scrollView_->contentOffset().x) - travelled) /
                                                   width * kSecondsPerPage)
                              : 0;
    container_->runAction(engine::moveTo(snapDuration_, target_));
}

void myScrollView::turnTo(int page) {
    page_ = std::clamp(page, 1, pageCount_);
    UpdateOffset();
    showPage();
    // Last, so that listeners read the new page and target.
    pageChanged.emit();
}

void myScrollView::showPage() {
    setLabelString(pageLabel_, fmt::format("{}/{}", page_, pageCount_));
}

void myScrollView::onPageLayout_R() {
    if (page_ <= 1)
        return UpdateOffset();
    turnTo(page_ - 1);
}

void myScrollView::onPageLayout_L() {
    if (page_ >= pageCount_)
        return UpdateOffset();
    turnTo(page_ + 1);
}

void myScrollView::onTouchEnded(const engine::Touch& touch) {
    const Vec2 point = scrollView_ ? scrollView_->toNodeSpace(touch.location) : toNodeSpace(touch.location);
    // The cast drops the fraction, so a move of 64.9 counts as 64 and snaps back.
    const int dx = static_cast<int>(point.x - touchStart_.x);
    if (dx > kSwipeDistance)
        onPageLayout_R();
    else if (dx < -kSwipeDistance)
        onPageLayout_L();
    else
        UpdateOffset();
}
