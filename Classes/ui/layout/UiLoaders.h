// The loaders through which the layout reader builds the game's own classes.
#pragma once

#include "foundation/EngineNames.h"
#include "layout/NodeLoader.h"
#include "scene/Node.h"

#include <typeinfo>

using engine::LayoutProperty;
using engine::LoaderMap;

/// Builds a T. A class with attributes of its own reads them in `bool setLayoutProperty(const LayoutProperty&)`,
/// which answers false for the names that it does not know; its subclasses inherit them.
template <class T, class Base = engine::NodeLoader>
class quibClassloader : public engine::ClassLoader<T, Base> {
public:
    static Ref<engine::NodeLoader> loader() { return make<quibClassloader>(); }

    bool setProperty(Node& node, const LayoutProperty& property) override {
        if constexpr (requires(T & built) { built.setLayoutProperty(property); }) {
            if (static_cast<T&>(node).setLayoutProperty(property))
                return true;
        }
        return Base::setProperty(node, property);
    }
};

template <class T>
using UiLayerLoader = quibClassloader<T, engine::LayerLoader>;
template <class T>
using UiNodeLoader = quibClassloader<T>;
template <class T>
using UiSpriteLoader = quibClassloader<T, engine::SpriteLoader>;
template <class T>
using UiFrameLoader = UiSpriteLoader<T>;

/// A class's name as the source code writes it, without any namespace.
std::string classNameOf(const std::type_info& type);

/// The loaders of these classes, each under its own name.
template <class... Classes>
LoaderMap loadersOf() {
    return {{classNameOf(typeid(Classes)), quibClassloader<Classes>::loader()}...};
}
