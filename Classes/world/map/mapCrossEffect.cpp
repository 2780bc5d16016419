/*
 * Lowers the map's camera eye in z, a little at each update, until it is back at its stored place.
 * setCameraEyeXYZ has to come before runEffect, because it stores the place that the descent and
 * stopEffect return to.
 */
#include "world/map/mapCrossEffect.h"

#include "ui/windows/UiMgr.h"
#include "world/map/MapHooks.h"
#include "world/map/MapManager.h"

namespace {

constexpr float kDescentSpeed = 200;

} // namespace

mapCrossEffect* mapCrossEffect::getInstance() {
    return &singleton<mapCrossEffect>();
}

void mapCrossEffect::setCameraEyeXYZ(float dx, float dy, float dz) {
    Node* map = MapManager::getInstance()->getMapNode();
    if (!map)
        return;
    home_ = map->cameraEye();
    map->setCameraEye({home_.x + dx, home_.y + dy, home_.z + dz});
}

void mapCrossEffect::updateEffect(float seconds) {
    if (!running_)
        return;
    Node* map = MapManager::getInstance()->getMapNode();
    if (!map || map->cameraEye().z <= home_.z) {
        stopEffect();
        return;
    }
    engine::CameraEye eye = map->cameraEye();
    // A tenth of a second lowers the eye by 20. The maximum keeps a long frame from overshooting,
    // and the next update then ends the effect.
    eye.z = std::max(home_.z, eye.z - seconds * kDescentSpeed);
    map->setCameraEye(eye);
}

void mapCrossEffect::stopEffect() {
    if (Node* map = MapManager::getInstance()->getMapNode())
        map->setCameraEye(home_);
    UiMgr::getInstance()->showResidentUi(true);
    mapHooks().showGuider(true);
    running_ = false;
}
