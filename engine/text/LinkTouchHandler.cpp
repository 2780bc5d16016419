/*
 * Turns touches on a label's links into calls of its two handlers: touching down picks a link and
 * copies it, moves report that copy and may mark a drag, and lifting reports a click if there was
 * none.
 */
#include "text/LinkTouchHandler.h"

#include "controls/HitTest.h"
#include "controls/ScrollView.h"

namespace engine {

namespace {

/// Takes copies, since a handler may replace itself or let go of the label.
void report(RichLabel::LinkHandler handler, TextLink link, const Touch& touch) {
    if (handler)
        handler(link, touch);
}

} // namespace

void LinkTouchHandler::refresh() {
    if (enabled && (onClick || onMove) && label_.isRunning())
        listenForTouches(priority, TouchMode::Sharing);
    else
        stopListeningForTouches();
}

const TextLink* LinkTouchHandler::touchableLinkAt(Vec2 world) const {
    const TextLink* link = label_.linkAt(world);
    return link && isShownAt(label_, world) ? link : nullptr;
}

bool LinkTouchHandler::ccTouchBegan(const Touch& touch) {
    const TextLink* link = touchableLinkAt(touch.location);
    if (!link)
        return false;
    pressed_ = *link;
    dragged_ = false;
    return true;
}

void LinkTouchHandler::ccTouchMoved(const Touch& touch) {
    // Once set, this lasts until the next touch, so a finger that strays and comes back gives no
    // click.
    dragged_ = dragged_ || touch.distanceFromStart() >= ScrollView::kDragDistance;
    report(onMove, pressed_, touch);
}

void LinkTouchHandler::ccTouchEnded(const Touch& touch) {
    // The distance is tested again for a finger that lifts far away with no move reported before.
    if (!dragged_ && touch.distanceFromStart() < ScrollView::kDragDistance && isShownAt(label_, touch.location))
        report(onClick, pressed_, touch);
}

} // namespace engine
