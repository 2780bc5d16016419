/*
 * Darkens a rectangle around one clear hole by stretching two parts of one picture over five
 * quads. Setting the rectangles merely stores them; the next draw turns them into quads, so
 * several changes within a frame cost one rebuild.
 */
#include "quests/guide/ScreenMaskNode.h"

#include "foundation/config/CFGReader.h"
#include "render/TextureCache.h"

#include <algorithm>

namespace {

constexpr auto kMaskPicture = "player_guide_mask.png";
// A thin seam between the two parts of the picture keeps the bands' colour from bleeding into the hole.
constexpr Rect kHolePart{0, 0, 0.496875F, 1};
constexpr Rect kBandPart{0.503125F, 0, 1 - 0.503125F, 1};
constexpr engine::ColorRGBA kOpaqueWhite{};

float clampInto(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}

} // namespace

bool ScreenMaskNode::init() {
    if (!QuadAtlas::init())
        return false;
    setTexture(engine::TextureCache::instance().load(artPath("UI", kMaskPicture)));
    // The quads start without area, all with the band part; the last then gets the hole part, so
    // rebuildQuads() must keep the hole last.
    quads().assign(kQuadCount, engine::Quad::of({}, kBandPart, kOpaqueWhite));
    quads().back().setUv(kHolePart);
    return true;
}

void ScreenMaskNode::setSpaceRect(const Rect& hole, const Rect& area) {
    hole_ = hole;
    area_ = area;
    changed_ = true;
}

void ScreenMaskNode::rebuildQuads() {
    // Only the origins are converted and the sizes are kept, which presumes a node that is not
    // scaled or rotated.
    const Rect area = Rect::at(toNodeSpace(area_.origin()), area_.size());
    const Rect hole = Rect::at(toNodeSpace(hole_.origin()), hole_.size());
    const float left = area.x;
    const float right = area.maxX();
    const float bottom = area.y;
    const float top = area.maxY();
    // With an area from 0 to 960, a hole from -20 to 100 becomes 0 to 100 and the left band gets
    // no width. A hole wholly outside shrinks to nothing.
    const float holeLeft = clampInto(hole.x, left, right);
    const float holeRight = clampInto(hole.maxX(), left, right);
    const float holeBottom = clampInto(hole.y, bottom, top);
    const float holeTop = clampInto(hole.maxY(), bottom, top);
    const Rect parts[kQuadCount] = {
        Rect::between({left, bottom}, {holeLeft, top}),
        Rect::between({holeRight, bottom}, {right, top}),
        Rect::between({holeLeft, holeTop}, {holeRight, top}),
        Rect::between({holeLeft, bottom}, {holeRight, holeBottom}),
        Rect::between({holeLeft, holeBottom}, {holeRight, holeTop}),
    };
    for (size_t n = 0; n < kQuadCount; ++n)
        quads()[n].setArea(parts[n]);
    changed_ = false;
}

void ScreenMaskNode::draw() {
    if (changed_)
        rebuildQuads();
    QuadAtlas::draw();
}
