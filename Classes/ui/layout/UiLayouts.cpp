#include "ui/layout/UiLayouts.h"

#include "foundation/config/CFGReader.h"
#include "render/SpriteFrameCache.h"
#include "ui/layout/UiResourceMgr.h"
#include "ui/lists/HorizonList.h"
#include "ui/widgets/CDButton.h"
#include "ui/widgets/CheckButton.h"
#include "ui/widgets/FrameSprite.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/PopupFrame.h"

namespace {

/// The caller's loaders win over the shared ones of the same name.
LoaderMap withSharedLoaders(LoaderMap loaders) {
    static const LoaderMap shared = loadersOf<CDButton, CheckButton, ClippingNode, FrameSprite, HorizonList, TouchLabel,
                                              TouchNode, TouchSprite, util2backui, util2ui>();
    loaders.insert(shared.begin(), shared.end());
    return loaders;
}

} // namespace

std::string uiResourcePath(std::string_view file) {
    return artPath("UI", file);
}

Ref<Node> readUiFromCCBI(std::string_view name, const LoaderMap& loaders, SheetSet* sheets) {
    // A tree that is built and dropped during the read must not take a sheet away from this one.
    const engine::DispatchScope scope;
    const engine::Layout layout = engine::readLayout(uiResourcePath(name) + ".ccbi", withSharedLoaders(loaders));
    if (layout.root)
        UiResourceMgr::getInstance()->retainWhileAlive(*layout.root, layout.sheets);
    if (sheets)
        *sheets = layout.sheets;
    return layout.root;
}

void useUiSheet(Node& node, std::string_view sheet) {
    const std::string path = uiResourcePath(sheet);
    if (engine::SpriteFrameCache::instance().addSheet(path))
        UiResourceMgr::getInstance()->retainWhileAlive(node, {path});
}
