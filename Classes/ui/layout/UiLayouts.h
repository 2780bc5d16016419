// Builds node trees from the layout files of the UI folder.
#pragma once

#include "layout/LayoutReader.h"
#include "ui/layout/UiLoaders.h"

using engine::SheetSet;

/// The path of a file in the UI folder.
std::string uiResourcePath(std::string_view file);

/// Reads `name`.ccbi; null, after an error line, when it is missing or bad. The shared widgets and frames need no
/// entry in `loaders`. The sheets that the file uses stay loaded for as long as the root lives; `sheets` gets their
/// names.
Ref<Node> readUiFromCCBI(std::string_view name, const LoaderMap& loaders = {}, SheetSet* sheets = nullptr);

/// Reads a layout whose root is a Root and whose other custom classes are the Parts:
/// `loadLayout<MailUiLayer, MailRow>("mailui")`. Null, after an error line, on failure.
template <class Root, class... Parts>
Ref<Root> loadLayout(std::string_view name) {
    const Ref<Node> root = readUiFromCCBI(name, loadersOf<Root, Parts...>());
    Ref<Root> typed = dynamic_cast<Root*>(root.get());
    if (root && !typed)
        logError("the root of the layout {} is no {}", name, classNameOf(typeid(Root)));
    return typed;
}

/// Loads a sheet of the UI folder ("ccbResources/mainui.plist") for as long as a node built in code lives.
void useUiSheet(Node& node, std::string_view sheet);
