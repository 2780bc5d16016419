#include "world/map/MiniMapGenerate.h"

#include "render/RenderTexture.h"
#include "tilemap/TileLayer.h"
#include "world/map/GenerateNode.h"

#include <bit>

namespace {

constexpr engine::ColorRGBA kClearColor{43, 43, 43, 0};

/// Small maps get more pixels to the point, for dense screens and for the map window, which magnifies them.
float densityFor(Size size) {
    constexpr float kFinest = 4;
    constexpr float kMostPixelsASide = 1024;
    float density = kFinest;
    while (density > 1 && std::max(size.width, size.height) * density > kMostPixelsASide)
        density /= 2;
    return density;
}

} // namespace

void MiniMapGenerate::setTMXLayer(const engine::TileLayer* layer, float scale, bool powerOfTwo) {
    if (!layer)
        return;
    const int columns = layer->columns();
    const int rows = layer->rows();
    const Ref<GenerateNode> cells = GenerateNode::create(scale);
    if (!cells->setCellCount(columns, rows))
        return;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (layer->tileAt(column, row) == 0)
                cells->addVertex(column, rows - 1 - row);
        }
    }

    const Size picture = Size{columns * GenerateNode::kCellSide, rows * GenerateNode::kCellSide} * scale;
    const auto sideFor = [powerOfTwo](float length) {
        const int whole = static_cast<int>(length);
        return static_cast<float>(powerOfTwo ? converToPOT(whole) : whole);
    };
    const Size size{sideFor(picture.width), sideFor(picture.height)};
    texture_.reset();
    const auto target = engine::RenderTexture::create(size, densityFor(size));
    if (!target)
        return;
    target->render(*cells, kClearColor);
    texture_ = target->texture();
    rect_ = Rect::at({0, 0}, picture);
    if (powerOfTwo) {
        texture_->setFilter(engine::TextureFilter::Linear);
        texture_->setWrap(engine::TextureWrap::Repeat);
    }
}

engine::Texture* MiniMapGenerate::getTexture() const {
    return texture_;
}

int MiniMapGenerate::converToPOT(int n) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 2))));
}
