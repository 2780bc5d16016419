// The dots on a picture of the map: the player's own, and a pool of others that are placed anew every frame.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

#include <array>
#include <vector>

enum class MapMark { Npc, Monster, Boss, Enemy, Friend, Transfer };

/// All dots come from one sheet, which must be loaded, and so take one draw call.
class MapMarks : public Node {
public:
    static Ref<MapMarks> create(float dotScale = 1) { return make<MapMarks>(dotScale); }
    explicit MapMarks(float dotScale);

    /// `facing` is in radians, counter-clockwise from the x axis.
    void placeSelf(Vec2 point, float facing);

    /// A frame's marks are placed between preUpdate() and afterUpdate(), which hides those that are left over.
    void preUpdate() { used_ = 0; }
    /// A kind whose frame is missing places nothing.
    void place(MapMark kind, Vec2 point);
    void afterUpdate();

private:
    Sprite* getSprite(SpriteFrame* frame);

    std::array<Ref<SpriteFrame>, 6> frames_;
    Ref<Sprite> self_;
    std::vector<Sprite*> pool_;
    size_t used_ = 0;
};
