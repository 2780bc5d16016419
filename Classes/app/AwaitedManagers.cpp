// TODO(managers): neutral bodies for the managers that are only declared so far. Delete this file once they are built.

#include "items/inventory/PackageManager.h"
#define W [[gnu::weak, gnu::no_sanitize("undefined")]]
W void PackageManager::destroy() {}
W void PackageManager::update(float) {}
W void PackageManager::cacheAllItemTypeData() {}
W SpriteFrame* PackageManager::getIconFrameByName(const std::string&) {
    return nullptr;
}
