/*
 * Walks down a layout by tag, one level per tag, and logs the failures that childOf detects.
 */
#include "ui/layout/ChildLookup.h"

#include "ui/layout/UiLoaders.h"

#include <fmt/format.h>

Node* findChild(const Node* root, TagPath path) {
    Node* found = nullptr;
    for (const int tag : path) {
        // Once a tag is missing, root stays null for the remaining tags.
        found = root ? root->childByTag(tag) : nullptr;
        root = found;
    }
    return found;
}

void reportMissingChild(const Node& root, TagPath path, const std::type_info& wanted) {
    logError("{} has no {} under the tags {}", classNameOf(typeid(root)), classNameOf(wanted), fmt::join(path, ", "));
}
