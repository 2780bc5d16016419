// Keeps the bodies that dead monsters leave on the map until their time is up.
#pragma once

#include "world/ground/Corpse.h"

#include <memory>
#include <vector>

class CorpseMgr {
public:
    static CorpseMgr* getInstance() { return &singleton<CorpseMgr>(); }

    /// With a `name`, plays that death animation at `scale`, keeps it for `lifetime` and then fades or removes it.
    /// Without one, lays down remains in place of `body`, which may be null. `angle` is the facing in radians.
    void addCorpse(Vec2 point, float angle, const std::string& name, float scale, Sprite* body, float lifetime,
                   bool fade);
    void update(float seconds);

    size_t count() const { return corpses_.size(); }

private:
    std::vector<std::unique_ptr<Corpse>> corpses_;
};
