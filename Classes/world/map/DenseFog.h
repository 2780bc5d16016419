// Fog that covers the map, and lifts for good wherever the player has been.
#pragma once

#include "foundation/EngineNames.h"
#include "render/QuadAtlas.h"

#include <vector>

/// A grid of cells, each of which shows the tile for those of its four corners that are open.
class DenseFogNode : public engine::QuadAtlas {
public:
    static constexpr uint8_t kAllCornersOpen = 15;

    static Ref<DenseFogNode> create() { return make<DenseFogNode>(); }
    DenseFogNode();

    /// Covers an area of this size afresh.
    void setAreaSize(Size size);
    void setRadius(float radius) { radius_ = radius; }
    /// Opens the corners within the radius of the point.
    void updateContent(Vec2 point);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// A bit for each open corner of a cell; row 0 is at the bottom.
    uint8_t maskAt(int column, int row) const { return masks_[indexOf(column, row)]; }

private:
    size_t indexOf(int column, int row) const { return static_cast<size_t>(row) * columns_ + column; }
    void openCorner(int column, int row, uint8_t corner);

    std::vector<uint8_t> masks_;
    int columns_ = 0;
    int rows_ = 0;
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
