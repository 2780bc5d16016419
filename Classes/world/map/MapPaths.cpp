// Planning walks: on the open map, and leg by leg to other maps.
#include "platform/FileUtils.h"
#include "ui/tips/Tips.h"
#include "world/map/MapManager.h"
#include "world/map/MapTexts.h"
#include "world/map/path/SparseGraph.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

using namespace map_texts;

namespace {

constexpr auto kRouteFile = "pathfinding";

} // namespace

void MapManager::fillPathfindingData() {
    if (const std::optional<Bytes> file = engine::FileUtils::instance().getFileData(kRouteFile))
        routes_.read(engine::asText(*file));
    else
        logError("the route file {} is missing", kRouteFile);
}

std::vector<pathNode> MapManager::findPath(pathNode from, pathNode to, MapNumber targetMap) {
    const bool isHere = targetMap == kCurrentMap || targetMap == mapNumber_;
    if (!isHere && MapRoutes::needsTransferNpc(mapNumber_, targetMap)) {
        showTip(kTextFindTransferNpc);
        return {};
    }
    resetCrossMapping();
    if (isHere)
        return findPathOnMap(from, to);

    // Only the next leg is planned: each map looks the rest of the route up afresh.
    const std::vector<MapNumber> route = routes_.find(mapNumber_, targetMap);
    Vec2 entry{};
    if (route.empty() || !getMapEntry(route.front(), entry))
        return {};
    crossMapping_ = true;
    crossMapGoal_ = to;
    return findPathOnMap(from, entry);
}

std::vector<pathNode> MapManager::findPathOnMap(pathNode from, pathNode to) {
    if (!graph_)
        return {};
    std::vector<pathNode> path = graph_->go(from, to);
    // The first waypoint is only the next cell; heading straight for the second avoids a jerk at the start.
    if (path.size() >= 2)
        path.erase(path.begin());
    return path;
}

void MapManager::resetCrossMapping() {
    crossMapping_ = false;
}

void MapManager::resumeCrossMapping() {
    LocalPlayer* player = localPlayer();
    if (crossMapping_ && player)
        player->runPathTo(crossMapGoal_, player->targetMapId);
}
