// A layout with its styles, repeats and includes worked out, so that building it is one plain walk.
#pragma once

#include "layout/LayoutElement.h"

#include <set>

namespace engine {

struct NodePlan {
    /// The name of the element.
    std::string kind;
    SourcePlace place;
    /// In the order in which they are applied.
    LayoutAttributes attributes;
    /// What the repeats around the node add to its position and its tag.
    Vec2 shift{0, 0};
    int64_t tagShift = 0;
    std::vector<NodePlan> children;

    bool isFileRoot = false;
    std::vector<const LayoutElement*> timelines;
};

struct LayoutPlan {
    NodePlan root;
    std::set<std::string> sheets;
};

/// Worked out on first use and then kept. Null, with an error line, for a missing or bad file.
const LayoutPlan* planLayout(const std::string& path);

/// Drops every kept plan and parsed file, so that a file that has changed since is read again. Only between readings:
/// the nodes built so far keep what they need, but a plan handed out dies.
void forgetLayoutPlans();

} // namespace engine
