// Tells whether a finger can reach a node.
#pragma once

#include "core/Geometry.h"

namespace engine {

class Node;

/// Whether the node and its ancestors are visible, and no scroll view or clip node above it cuts the point away.
bool isShownAt(const Node& node, Vec2 world);

} // namespace engine
