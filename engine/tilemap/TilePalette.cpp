#include "tilemap/TilePalette.h"

#include "core/Log.h"
#include "render/ImageRows.h"
#include "render/TextureCache.h"

namespace engine {
namespace {

/// The pixels that a ring adds to a tile's width and to its height.
constexpr int kRingGrowth = 2;

void copyWithRing(Image& target, int x, int y, const Image& source, const PixelRect& tile) {
    const int ringedWidth = tile.width + kRingGrowth;
    target.copy(x + 1, y + 1, source, tile);
    target.copy(x, y + 1, target, {x + 1, y + 1, 1, tile.height});
    target.copy(x + tile.width + 1, y + 1, target, {x + tile.width, y + 1, 1, tile.height});
    target.copy(x, y, target, {x, y + 1, ringedWidth, 1});
    target.copy(x, y + tile.height + 1, target, {x, y + tile.height, ringedWidth, 1});
}

/// How a set's tiles lie in a picture of its size.
struct Cutting {
    int columns = 0;
    int rows = 0;
    int stepX = 0;
    int stepY = 0;

    int ringedWidth(const TileSetData& set) const { return columns * (set.tileWidth + kRingGrowth); }
    int ringedHeight(const TileSetData& set) const { return rows * (set.tileHeight + kRingGrowth); }
};

/// Nothing when the picture holds no tile, or too many for the ringed tiles to fit an image.
std::optional<Cutting> cuttingOf(const ImageRows& picture, const TileSetData& set) {
    Cutting cutting{.stepX = set.tileWidth + set.spacing, .stepY = set.tileHeight + set.spacing};
    cutting.columns = (picture.width() - set.margin + set.spacing) / cutting.stepX;
    cutting.rows = (picture.height() - set.margin + set.spacing) / cutting.stepY;
    const auto fits = [](int side) { return side > 0 && side <= Image::kMaxSide; };
    if (!fits(cutting.ringedWidth(set)) || !fits(cutting.ringedHeight(set)))
        return std::nullopt;
    return cutting;
}

/// Reads the picture's rows and sends its tiles ringed, a row of tiles at a time, so that neither the picture nor the
/// ringed tiles are ever whole in memory; false where the picture turns out damaged.
bool sendRinged(ImageRows& picture, const TileSetData& set, const StripSink& send) {
    const std::optional<Cutting> cutting = cuttingOf(picture, set);
    if (!cutting)
        return false;
    // The picture's rows under one row of tiles, and those tiles ringed.
    Image band(picture.width(), set.tileHeight);
    Image strip(cutting->ringedWidth(set), set.tileHeight + kRingGrowth);
    int nextRow = 0;
    for (int row = 0; row < cutting->rows; ++row) {
        // The margin and the spacing are read past.
        for (const int top = set.margin + row * cutting->stepY; nextRow < top; ++nextRow) {
            if (!picture.next(band.row(0)))
                return false;
        }
        for (int line = 0; line < set.tileHeight; ++line, ++nextRow) {
            if (!picture.next(band.row(line)))
                return false;
        }
        for (int column = 0; column < cutting->columns; ++column) {
            copyWithRing(strip, column * (set.tileWidth + kRingGrowth), 0, band,
                         {set.margin + column * cutting->stepX, 0, set.tileWidth, set.tileHeight});
        }
        send(row * strip.height(), strip);
    }
    return true;
}

Texture* loadRinged(const TileSetData& set) {
    const std::string key =
        fmt::format("{} as tiles {} {} {} {}", set.imagePath, set.tileWidth, set.tileHeight, set.margin, set.spacing);
    if (Texture* cached = TextureCache::instance().find(key))
        return cached;
    // Opened now, so that a missing or damaged file fails the map as it opens.
    auto opened = std::make_shared<std::unique_ptr<ImageRows>>(ImageRows::load(set.imagePath));
    if (!*opened)
        return nullptr;
    const std::optional<Cutting> cutting = cuttingOf(**opened, set);
    if (!cutting) {
        logError("image {}: cannot be cut into tiles of {} x {}", set.imagePath, set.tileWidth, set.tileHeight);
        return nullptr;
    }
    // The tiles are ringed on their way to the card when they are first drawn, from the picture opened now, and for a
    // new context from their file read again.
    const auto sendTiles = [set, opened](const StripSink& send) {
        std::unique_ptr<ImageRows> picture = std::move(*opened);
        if (!picture)
            picture = ImageRows::load(set.imagePath);
        return picture && sendRinged(*picture, set, send);
    };
    const Ref<Texture> texture =
        Texture::fromSource(cutting->ringedWidth(set), cutting->ringedHeight(set), {.makeInStrips = sendTiles});
    TextureCache::instance().add(key, texture);
    return texture;
}

} // namespace

Rect TilePalette::Set::areaOf(uint32_t cell, Vec2 corner) const {
    const auto width = static_cast<float>(data.tileWidth);
    const auto height = static_cast<float>(data.tileHeight);
    return Rect::at(corner + data.offset, cell & kTileFlipDiagonal ? Size{height, width} : Size{width, height});
}

Quad TilePalette::Set::quadOf(uint32_t cell, Vec2 corner) const {
    const uint32_t index = (cell & kTileIdMask) - data.firstId;
    const Rect source{static_cast<float>(index % columns * (data.tileWidth + kRingGrowth) + 1),
                      static_cast<float>(index / columns * (data.tileHeight + kRingGrowth) + 1),
                      static_cast<float>(data.tileWidth), static_cast<float>(data.tileHeight)};
    Quad quad = Quad::of(areaOf(cell, corner), texture->uvOf(source));
    if (cell & kTileFlipDiagonal)
        std::swap(quad.bottomLeft.uv, quad.topRight.uv);
    if (cell & kTileFlipX) {
        std::swap(quad.topLeft.uv, quad.topRight.uv);
        std::swap(quad.bottomLeft.uv, quad.bottomRight.uv);
    }
    if (cell & kTileFlipY) {
        std::swap(quad.topLeft.uv, quad.bottomLeft.uv);
        std::swap(quad.topRight.uv, quad.bottomRight.uv);
    }
    return quad;
}

Ref<TilePalette> TilePalette::create(std::span<const TileSetData> tileSets) {
    Ref<TilePalette> palette = make<TilePalette>();
    for (const TileSetData& data : tileSets) {
        Texture* texture = loadRinged(data);
        if (!texture)
            return nullptr;
        const uint32_t columns = texture->pixelWidth() / (data.tileWidth + kRingGrowth);
        const uint32_t rows = texture->pixelHeight() / (data.tileHeight + kRingGrowth);
        palette->sets_.push_back({data, texture, columns, columns * rows});
    }
    std::ranges::sort(palette->sets_, std::greater(), [](const Set& set) { return set.data.firstId; });
    return palette;
}

const TilePalette::Set* TilePalette::setOf(uint32_t cell) const {
    const uint32_t id = cell & kTileIdMask;
    for (const Set& set : sets_) {
        if (id >= set.data.firstId)
            return id - set.data.firstId < set.tileCount ? &set : nullptr;
    }
    return nullptr;
}

bool TilePalette::fitsCells(Size cellSize) const {
    const Rect cell = Rect::at({}, cellSize);
    return std::ranges::all_of(
        sets_, [&](const Set& set) { return set.areaOf(0, {}) == cell && set.areaOf(kTileFlipDiagonal, {}) == cell; });
}

} // namespace engine
