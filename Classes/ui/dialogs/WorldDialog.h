// The base of the controller of a dialog or tip that is not registered, and lives in the world scene under a fixed tag.
#pragma once

#include "ui/UiHost.h"
#include "ui/layout/UiLayouts.h"
#include "ui/windows/UiInterface.h"

template <eWroldChildTag Tag, class Layer>
class WorldDialog {
public:
    /// Null while the dialog is closed.
    static Layer* getUiLayer() {
        const Node* scene = uiHost().worldScene();
        return scene ? scene->childByTag<Layer>(Tag) : nullptr;
    }
    static bool isOpen() { return getUiLayer() != nullptr; }

protected:
    /// The new layer; null when the dialog is already open, there is no world or the layout fails.
    template <class... Parts>
    static Layer* openLayer(std::string_view layout) {
        Node* scene = uiHost().worldScene();
        if (!scene || isOpen())
            return nullptr;
        const Ref<Layer> layer = loadLayout<Layer, Parts...>(layout);
        if (layer)
            scene->addChild(layer, kZWindow, Tag);
        return layer;
    }

    /// Whether it was open.
    static bool closeLayer() {
        Layer* layer = getUiLayer();
        if (layer)
            layer->removeFromParent();
        return layer != nullptr;
    }
};
