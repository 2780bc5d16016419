/*
 * Darkens the map around a lit rectangle, rebuilding five quads from the current centre at each
 * draw.
 */
#include "world/effects/Shadow.h"

#include "foundation/config/CFGReader.h"
#include "render/TextureCache.h"
#include "world/map/MapManager.h"

namespace {

// The picture has the lit centre on its left and plain darkness on its right.
constexpr float kDivide = 0.50097656F;
constexpr Rect kLitHalf{0, 0, kDivide, 1};
constexpr Rect kDarkHalf{kDivide, 0, 1 - kDivide, 1};

} // namespace

bool ShadowNode::init() {
    setTexture(engine::TextureCache::instance().load(artPath("Scene", "mapshadow.png")));
    return true;
}

void ShadowNode::draw() {
    using engine::Quad;
    const Rect lit = Rect::at(centre_ - centreSize_.center(), centreSize_);
    // Stretched to hold a lit area that sticks out of the map, so no strip gets a negative size.
    const Vec2 min = glm::min(lit.origin(), Vec2(0, 0));
    const Vec2 max = glm::max(Vec2(lit.maxX(), lit.maxY()), mapSize_.toVec2());
    // For a 1000 by 800 map lit from (200, 200) to (400, 400), the side strips span x 0 to 200 and
    // 400 to 1000 at full height; the other two fill x 200 to 400.
    quads() = {
        Quad::of(Rect::between(min, {lit.x, max.y}), kDarkHalf),
        Quad::of(Rect::between({lit.x, lit.maxY()}, {lit.maxX(), max.y}), kDarkHalf),
        Quad::of(Rect::between({lit.maxX(), min.y}, max), kDarkHalf),
        Quad::of(Rect::between({lit.x, min.y}, {lit.maxX(), lit.y}), kDarkHalf),
        Quad::of(lit, kLitHalf),
    };
    QuadAtlas::draw();
}

void Shadow::addToMap() {
    const MapManager* maps = MapManager::getInstance();
    Node* map = maps->getMapNode();
    if (!map)
        return;
    setMapSize(map->contentSize());
    // A node can have only one parent, so it must leave the old map first.
    removeFromMap();
    map->addChild(node_, maps->depthAt({0, 0}));
}
