// The bodies that dead monsters leave on the map.
#pragma once

#include "foundation/EngineNames.h"
class CorpseMgr {
public:
    void addCorpse(Vec2 position, float angle, const std::string& name, float scale, Sprite* sprite, float lifetime,
                   bool fade);
    static CorpseMgr* getInstance();

    void update(float seconds);
};
