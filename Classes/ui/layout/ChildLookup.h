// Finds the nodes of a layout by their tags, and says so when one is missing.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

#include <initializer_list>
#include <typeinfo>

using TagPath = std::initializer_list<int>;

/// Follows the tags down from `root`; quietly null when the path ends early.
Node* findChild(const Node* root, TagPath path);

void reportMissingChild(const Node& root, TagPath path, const std::type_info& wanted);

/// `childOf<Sprite>(row, kTagPanel, kTagIcon)`: null, with an error line, when there is no T there. A null root has
/// been reported already and gives null in silence.
template <class T = Node, class... Tags>
T* childOf(const Node* root, Tags... tags) {
    const TagPath path{static_cast<int>(tags)...};
    T* found = dynamic_cast<T*>(findChild(root, path));
    if (root && !found)
        reportMissingChild(*root, path, typeid(T));
    return found;
}
