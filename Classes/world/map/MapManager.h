// The map that the player is on.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/MapId.h"

#include <vector>

using pathNode = Vec2;

class MapManager {
public:
    static MapManager* getInstance();

    void init();
    void destroy();
    void update(float seconds);
    void setLowDev(bool lowEnd);

    /// The parent of every role and effect; null while no map is open.
    Node* getMapNode() const;

    float getZOrderAtPoint(Vec2 point) const;
    bool isAlpha(Vec2 point) const;
    bool isBlock(Vec2 point) const;
    Vec2 findNoBlockPoint(Vec2 point) const;
    std::vector<pathNode> findPath(pathNode from, pathNode to, MapNumber targetMap);
    void resetCrossMapping();

    /// Set from a trigger's request until the change of map has ended.
    bool isTriggerSent() const;

    void hideMap(float seconds, uint32_t color);
};
