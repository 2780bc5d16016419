#include "world/map/GenerateNode.h"

#include "render/Texture.h"

GenerateNode::GenerateNode(float scale) : CornerGrid(kCellSide) {
    setScale(scale);
    if (engine::Texture* tileSet = texture()) {
        tileSet->setFilter(engine::TextureFilter::Trilinear);
        tileSet->setWrap(engine::TextureWrap::Clamp);
    }
    // Half a drawn point is left out on every side, or the neighbouring tiles would bleed in.
    const float drawnSide = kCellSide * scale;
    cutTiles(drawnSide, drawnSide - 1);
}
