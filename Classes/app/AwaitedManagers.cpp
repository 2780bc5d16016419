// TODO(managers): neutral bodies for the managers that are only declared so far. Delete this file once they are built.

#include "items/inventory/PackageManager.h"
#include "world/animation/AnimationCache.h"
#include "world/animation/AnimationPlayer.h"
#include "world/roles/RoleManager.h"
#include "world/roles/names/NameMgr2.h"
#define W [[gnu::weak, gnu::no_sanitize("undefined")]]
alignas(16) static char nothing[4096];
W RoleManager* RoleManager::getInstance() {
    return (RoleManager*)nothing;
}
W void RoleManager::update(float) {}
W NameMgr2* NameMgr2::getInstance() {
    return (NameMgr2*)nothing;
}
W void NameMgr2::update(float) {}
W AnimationPlayer* AnimationPlayer::getInstance() {
    return (AnimationPlayer*)nothing;
}
W void AnimationPlayer::update(float) {}
W AnimationCache* AnimationCache::getInstance() {
    return (AnimationCache*)nothing;
}
W void AnimationCache::update(float) {}
W void PackageManager::destroy() {}
W void PackageManager::update(float) {}
W void PackageManager::cacheAllItemTypeData() {}
W bool AnimationCache::isLoading() const {
    return false;
}
W void RoleManager::destory() {}
W void AnimationCache::close() {}
