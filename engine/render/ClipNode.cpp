/*
 * Wraps the normal visit of a node's content in pushClip() and popClip(), which must stay paired.
 */
#include "render/ClipNode.h"

#include "render/Renderer.h"

namespace engine {

Ref<ClipNode> ClipNode::create(Size size) {
    Ref<ClipNode> node = make<ClipNode>();
    node->setContentSize(size);
    return node;
}

void ClipNode::visitContent() {
    Renderer::instance().pushClip(localBounds());
    Node::visitContent();
    Renderer::instance().popClip();
}

} // namespace engine
