/*
 * Lists what is in sight by walking the running scene from its root, carrying the transform and
 * the clip rectangle down to the children. Labels and links are then picked out of that one list,
 * so they share its order and its idea of being visible.
 */
#include "driver/Screen.h"

#include "controls/ScrollView.h"
#include "render/ClipNode.h"
#include "scene/Director.h"
#include "text/RichLabel.h"

namespace screen {
namespace {

// `clip` is a copy, so narrowing it affects this node's children but not its siblings.
void collect(Node& node, const engine::Transform& parentToWorld, Rect clip, std::vector<Sighting>& found) {
    if (!node.isVisible())
        return;
    const engine::Transform toWorld = parentToWorld * node.nodeToParent();
    const Rect area = toWorld.apply(node.localBounds()).intersection(clip);
    if (dynamic_cast<engine::ClipNode*>(&node) || dynamic_cast<engine::ScrollView*>(&node))
        clip = area;

    // A copy is sorted, which leaves the scene untouched. Children with equal z-order keep their
    // order; with -1, 0, 0 and 2, the first comes before the node and the other three after it.
    std::vector<Node*> children(node.children().begin(), node.children().end());
    std::ranges::stable_sort(children, {}, &Node::zOrder);
    const auto firstInFront = std::ranges::lower_bound(children, 0, {}, &Node::zOrder);
    std::for_each(children.begin(), firstInFront, [&](Node* child) { collect(*child, toWorld, clip, found); });
    // A node without visible area is left out, but its children are still walked, since they may
    // lie outside its bounds.
    if (!area.empty())
        found.push_back({&node, area});
    std::for_each(firstInFront, children.end(), [&](Node* child) { collect(*child, toWorld, clip, found); });
}

} // namespace

std::vector<Sighting> nodes() {
    std::vector<Sighting> found;
    if (Scene* scene = engine::Director::instance().runningScene())
        collect(*scene, {}, Rect::at({}, engine::screenSize()), found);
    return found;
}

std::vector<Text> texts() {
    std::vector<Text> found;
    for (const Sighting& sighting : nodes()) {
        const auto* label = dynamic_cast<engine::TextNode*>(sighting.node);
        if (std::string text = label && label->opacity() > 0 ? label->plainText() : ""; !text.empty())
            found.push_back({std::move(text), sighting.area});
    }
    return found;
}

std::vector<Text> links() {
    std::vector<Text> found;
    for (const Sighting& sighting : nodes()) {
        const auto* label = dynamic_cast<engine::RichLabel*>(sighting.node);
        if (!label)
            continue;
        for (const engine::TextLink& link : label->links()) {
            // A link that wraps over two lines gives two entries with the same text, each with its
            // own area.
            for (const Rect& line : link.areas) {
                if (const Rect area = label->nodeToWorld().apply(line).intersection(sighting.area); !area.empty())
                    found.push_back({link.text, area});
            }
        }
    }
    return found;
}

} // namespace screen
