// Turns the timeline elements of a layout into animations of the nodes that were built from it.
#pragma once

#include "core/Object.h"
#include "layout/LayoutElement.h"

#include <span>

namespace engine {

class Node;

/// A node that has an `id`.
struct NamedNode {
    std::string_view id;
    Ref<Node> node;
};

/// Gives `root` its Timelines and starts the one that plays by itself. False, with an error line, for a bad element.
bool attachTimelines(Node& root, std::span<const LayoutElement* const> elements, std::span<const NamedNode> nodes);

} // namespace engine
