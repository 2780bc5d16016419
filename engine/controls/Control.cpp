/*
 * Sets a control up to take touches from the start, and tests world points against its touch area.
 */
#include "controls/Control.h"

#include "controls/HitTest.h"

namespace engine {

Control::Control() {
    setIgnoresAnchorForPosition(false);
    Node::setContentSize({});
    enableTouch(kDefaultTouchPriority);
}

bool Control::isTouchableAt(Vec2 world) const {
    return enabled_ && touchArea().contains(toNodeSpace(world)) && isShownAt(*this, world);
}

} // namespace engine
