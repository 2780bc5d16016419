// The shadows of all roles: one layer just above the ground, filled anew each frame from a pool of sprites.
#pragma once

#include "foundation/EngineNames.h"

#include <vector>

struct RoleShadowData;

class RoleShadow {
public:
    RoleShadow();

    void addToMap();
    void clearAll();

    /// A frame's shadows are added between these two.
    void preUpdate() { used_ = 0; }
    void afterUpdate();
    void addShadow(const RoleShadowData& data);

    Node* getNode() const;

private:
    Sprite* getSprite();

    Ref<Node> node_;
    std::vector<Ref<Sprite>> pool_;
    size_t used_ = 0;
};
