#include "world/map/MapManager.h"

MapManager* MapManager::getInstance() {
    return &singleton<MapManager>();
}

// TODO(world): the catalogue, the open map with its grids, triggers and effects, and path finding.
void MapManager::init() {}
void MapManager::destroy() {}
void MapManager::update(float) {}
void MapManager::changeMap(MapId) {}
void MapManager::openMap() {}
void MapManager::closeMap() {}
void MapManager::setFollowRole(Role*) {}
class DenseFog {};
class MapTouchHandle {};
class Shadow {};
class Weather {};
class c_sparse_graph {};
class MapManager::MapEffect {};
MapManager::MapManager() = default;
MapManager::~MapManager() = default;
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

bool MapManager::isLadderMap() const {
    return false;
}
