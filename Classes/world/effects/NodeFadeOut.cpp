/*
 * Sets the whole subtree to one opacity on each step, replacing whatever opacities the descendants
 * had.
 */
#include "world/effects/NodeFadeOut.h"

void NodeFadeOut::update(float progress) {
    if (Node* node = target())
        setNodeOpacity(node, static_cast<uint8_t>(std::clamp(1 - progress, 0.0F, 1.0F) * engine::kOpaque));
}

void NodeFadeOut::setNodeOpacity(Node* node, uint8_t opacity) {
    for (const Ref<Node>& child : node->children())
        setNodeOpacity(child, opacity);
    node->setOpacity(opacity);
}
