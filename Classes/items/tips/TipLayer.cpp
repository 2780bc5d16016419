/*
 * Gives tips their place beside a point, the stacking of their parts and the closing on a touch
 * elsewhere.
 */
#include "items/tips/TipLayer.h"

#include "scene/Director.h"
#include "ui/helpers/NodeHelpers.h"

namespace {

constexpr int kTagBackground = 2;

} // namespace

// On a 960 by 640 screen, a tip of 300 by 400 with a gap of 30 at the point (700, 500) goes to x =
// 700 - 300 - 30 = 370 and y = 500 + 30 - 400 = 130. The clamps stop it at the screen edge it
// grows towards.
Vec2 placeBeside(Vec2 point, Size tip, float gap) {
    const Size screen = engine::screenSize();
    const Vec2 middle = screen.center();
    const float x = point.x > middle.x ? std::max(point.x - tip.width - gap, 0.0F)
                                       : std::min(point.x + gap, screen.width - tip.width);
    const float y = point.y > middle.y ? std::max(point.y + gap - tip.height, 0.0F)
                                       : std::min(point.y - gap, screen.height - tip.height);
    return {x, y};
}

bool TipLayer::ccTouchBegan(const Touch& touch) {
    if (isTouchOnNodeContent(this, touch))
        return true;
    close();
    return false;
}

void TipLayer::stackParts(Node* top, float middleHeight, const Node* bottom) {
    if (!top || !bottom)
        return;
    const Size size{contentSize().width, bottom->contentSize().height + middleHeight + top->contentSize().height};
    setContentSize(size);
    top->setPositionY(size.height);
    if (Node* background = child(kTagBackground))
        background->setContentSize(size);
}
