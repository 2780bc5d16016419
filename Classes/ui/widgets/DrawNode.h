// A node that draws straight lines of one colour.
#pragma once

#include "foundation/EngineNames.h"
#include "render/QuadAtlas.h"

class DrawNode : public engine::QuadAtlas {
public:
    /// The bytes of `color` are, from the lowest, red, green, blue and alpha.
    static Ref<DrawNode> create(uint32_t color);

    /// The line reaches `width` to either side.
    void drawLine(Vec2 from, Vec2 to, float width);
    void clear() { quads().clear(); }
};
