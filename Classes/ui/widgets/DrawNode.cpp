/*
 * Turns each line into one quad, coloured by a small generated texture.
 */
#include "ui/widgets/DrawNode.h"

#include "render/Texture.h"
#include "ui/windows/UiMgr.h"

Ref<DrawNode> DrawNode::create(uint32_t color) {
    auto node = make<DrawNode>();
    node->setTexture(UiMgr::generatorTexture2x2(color));
    return node;
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width) {
    const Vec2 along = engine::normalizedOrZero(from - to);
    // This is the direction turned by a right angle: from (0, 0) to (10, 0) with width 2 it is (0,
    // -2), so the line is 4 thick.
    const Vec2 side = Vec2(-along.y, along.x) * width;
    quads().push_back(
        {{from + side, {}, {0, 0}}, {from - side, {}, {0, 1}}, {to + side, {}, {1, 0}}, {to - side, {}, {1, 1}}});
}
