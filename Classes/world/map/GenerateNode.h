// A map as a grid of cells, each showing the edge tile that fits the walkable points at its corners.
#pragma once

#include "world/map/CornerGrid.h"

class GenerateNode : public CornerGrid {
public:
    static constexpr float kCellSide = 32;

    static Ref<GenerateNode> create(float scale) { return make<GenerateNode>(scale); }
    explicit GenerateNode(float scale);
};
