/*
 * Claims touches before they reach what lies behind, once listening is switched on.
 */
#include "ui/widgets/FrameSprite.h"

#include "ui/helpers/NodeHelpers.h"

void FrameSprite::setTouchEnable(bool enabled) {
    // The priority is read at this moment, so it has to be set before the frame is enabled.
    if (enabled)
        listenForTouches(touchPriority);
    else
        stopListeningForTouches();
}

bool FrameSprite::setLayoutProperty(const LayoutProperty& property) {
    if (property.name() != "touchPriority")
        return false;
    touchPriority = property.integer();
    return true;
}

bool FrameSprite::ccTouchBegan(const Touch& touch) {
    return swallowAll || isTouchOnNodeContent(this, touch);
}
