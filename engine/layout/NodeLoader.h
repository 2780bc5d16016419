// Loaders create the nodes of a layout file's custom classes and may read properties of their own.
#pragma once

#include "core/Object.h"
#include "layout/LayoutProperty.h"

#include <map>
#include <string>

namespace engine {

class Node;

/// Builds plain nodes, and is the base of every loader.
class NodeLoader : public Object {
public:
    virtual Ref<Node> createCCNode();

    /// Applies one attribute to a node that this loader created; false when there is no such property. An override
    /// handles its own names and passes the rest on. This one knows the properties of all the engine's node kinds.
    virtual bool setProperty(Node& node, const LayoutProperty& property);
};

class LayerLoader : public NodeLoader {
public:
    Ref<Node> createCCNode() override;
};

class SpriteLoader : public NodeLoader {
public:
    Ref<Node> createCCNode() override;
};

/// Builds the label class that the game supplies.
class LabelLoader : public NodeLoader {
public:
    Ref<Node> createCCNode() override;
};

/// The loader of class T: it calls `T::create()` if there is one and `make<T>()` otherwise. `Base` reads the
/// properties.
template <class T, class Base = NodeLoader>
class ClassLoader : public Base {
public:
    static Ref<NodeLoader> loader() { return make<ClassLoader>(); }

    Ref<Node> createCCNode() override {
        if constexpr (requires { Ref<T>(T::create()); })
            return T::create();
        else
            return make<T>();
    }
};

/// Loaders by the name in a node's `class`.
using LoaderMap = std::map<std::string, Ref<NodeLoader>, std::less<>>;

} // namespace engine
