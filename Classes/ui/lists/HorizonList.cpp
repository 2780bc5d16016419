/*
 * Lines nodes up and slides their shared container from page to page. No page number is stored: a
 * turn picks its stop from where the container is now, and heading_ holds the direction until the
 * slide ends.
 */
#include "ui/lists/HorizonList.h"

#include "actions/Actions.h"

namespace {

constexpr float kSlideSpeed = 2000;
/// A page this near counts as the one that is showing.
constexpr float kSamePageDistance = 5;

} // namespace

HorizonList::HorizonList() : container_(Node::create()) {
    addChild(container_);
}

void HorizonList::addItem(Node* item) {
    if (!item)
        return;
    float x = startX;
    if (const Node* previous = getItem(count_ - 1); count_ > 0 && ensure(previous))
        x = previous->position().x + previous->contentSize().width + spacing;
    item->setPositionX(x);
    item->setTag(count_++);
    container_->addChild(item);
}

int HorizonList::pageCount() const {
    // Rounds up: 7 items at 3 a page give (7 + 2) / 3 = 3 pages.
    const int perPage = std::max(itemsPerPage, 1);
    return (count_ + perPage - 1) / perPage;
}

void HorizonList::clear() {
    container_->stopAllActions();
    container_->removeAllChildren();
    container_->setPositionX(0);
    heading_ = Heading::None;
    count_ = 0;
}

void HorizonList::turn(Heading heading) {
    if (heading == heading_)
        return;
    // With pages 300 wide and x at -300, Later passes over the stops 0 and -300 and slides to
    // -600.
    const bool later = heading == Heading::Later;
    const float x = container_->position().x;
    for (int i = 0; i < pageCount(); ++i) {
        const float stop = -pageWidth * static_cast<float>(later ? i : pageCount() - 1 - i);
        if ((later ? x - stop : stop - x) > kSamePageDistance) {
            slideTo(stop, heading);
            return;
        }
    }
}

void HorizonList::slideTo(float x, Heading heading) {
    heading_ = heading;
    const Vec2 from = container_->position();
    const float seconds = std::abs(from.x - x) / kSlideSpeed;
    // Stopping also drops the old slide's callback, which would reset heading_ during the new one.
    container_->stopAllActions();
    container_->runAction(engine::sequence({engine::easeOut(engine::moveTo(seconds, {x, from.y}), seconds),
                                            engine::call([this] { heading_ = Heading::None; })}));
}
