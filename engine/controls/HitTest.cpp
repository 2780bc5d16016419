/*
 * Climbs from a node to the root, testing a world point against each clipping ancestor. The node's
 * own bounds are left to the caller.
 */
#include "controls/HitTest.h"

#include "controls/ScrollView.h"
#include "render/ClipNode.h"

namespace engine {

bool isShownAt(const Node& node, Vec2 world) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        const bool clips = dynamic_cast<const ScrollView*>(ancestor) || dynamic_cast<const ClipNode*>(ancestor);
        if (clips && !ancestor->containsWorldPoint(world))
            return false;
    }
    return node.isVisibleInTree();
}

} // namespace engine
