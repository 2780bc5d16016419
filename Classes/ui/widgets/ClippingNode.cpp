/*
 * Chooses between clipped and plain drawing from the node's world-space origin at each visit.
 */
#include "ui/widgets/ClippingNode.h"

void ClippingNode::visitContent() {
    const Vec2 corner = toWorldSpace({0, 0});
    if (corner.x < 0 || corner.y < 0)
        Node::visitContent();
    else
        ClipNode::visitContent();
}
