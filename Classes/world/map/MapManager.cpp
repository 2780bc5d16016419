#include "world/map/MapManager.h"

MapManager* MapManager::getInstance() {
    return &singleton<MapManager>();
}

// TODO(world): the catalogue, the open map with its grids, triggers and effects, and path finding.
void MapManager::init() {}
void MapManager::destroy() {}
void MapManager::update(float) {}
void MapManager::setLowDev(bool) {}
void MapManager::resetCrossMapping() {}
void MapManager::hideMap(float, uint32_t) {}

Node* MapManager::getMapNode() const {
    return nullptr;
}

float MapManager::getZOrderAtPoint(Vec2) const {
    return 0;
}

bool MapManager::isAlpha(Vec2) const {
    return false;
}

bool MapManager::isBlock(Vec2) const {
    return false;
}

Vec2 MapManager::findNoBlockPoint(Vec2 point) const {
    return point;
}

std::vector<pathNode> MapManager::findPath(pathNode, pathNode to, MapNumber) {
    return {to};
}

bool MapManager::isTriggerSent() const {
    return false;
}
