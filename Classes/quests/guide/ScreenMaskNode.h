// The darkened part of the screen around one undarkened hole: five quads of one texture, drawn in one call.
#pragma once

#include "foundation/EngineNames.h"
#include "render/QuadAtlas.h"

/// The left part of its picture is stretched over the hole, the right part over each of the four bands around it.
class ScreenMaskNode : public engine::QuadAtlas {
public:
    static constexpr size_t kQuadCount = 5;

    static Ref<ScreenMaskNode> create() { return make<ScreenMaskNode>(); }

    bool init() override;
    void draw() override;

    /// Both in world coordinates; the hole is clamped into the area when the quads are rebuilt, at the next draw.
    void setSpaceRect(const Rect& hole, const Rect& area);

    const Rect& area() const { return area_; }
    const Rect& hole() const { return hole_; }
    /// Whether the quads wait to be rebuilt.
    bool isChanged() const { return changed_; }

    /// Lays out the four bands and the hole, in this order: left, right, top, bottom, hole.
    void rebuildQuads();

private:
    Rect area_;
    Rect hole_;
    bool changed_ = false;
};
