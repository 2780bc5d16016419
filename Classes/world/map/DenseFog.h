// Fog that covers the map, and lifts for good wherever the player has been.
#pragma once

#include "world/map/CornerGrid.h"

class DenseFogNode : public CornerGrid {
public:
    static Ref<DenseFogNode> create() { return make<DenseFogNode>(); }
    DenseFogNode();

    /// Covers an area of this size afresh.
    void setAreaSize(Size size);
    void setRadius(float radius) { radius_ = radius; }
    /// Opens the corners within the radius of the point.
    void updateContent(Vec2 point);

private:
    float radius_;
};

class DenseFog {
public:
    DenseFog() = default;
    DenseFog(const DenseFog&) = delete;
    DenseFog& operator=(const DenseFog&) = delete;
    ~DenseFog() { removeFromMap(); }

    void addToMap();
    void removeFromMap() { node_->removeFromParent(); }
    void setRadius(float radius) { node_->setRadius(radius); }
    void update(Vec2 player) { node_->updateContent(player); }

private:
    Ref<DenseFogNode> node_ = DenseFogNode::create();
};
