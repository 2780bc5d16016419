#include "tilemap/TilePalette.h"

#include "core/Log.h"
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

/// Empty when the image holds no tile, or too many.
Image ringTiles(const Image& source, const TileSetData& set) {
    const int stepX = set.tileWidth + set.spacing;
    const int stepY = set.tileHeight + set.spacing;
    const int columns = (source.width() - set.margin + set.spacing) / stepX;
    const int rows = (source.height() - set.margin + set.spacing) / stepY;
    Image ringed(columns * (set.tileWidth + kRingGrowth), rows * (set.tileHeight + kRingGrowth));
    if (ringed.width() == 0)
        return ringed;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            copyWithRing(ringed, column * (set.tileWidth + kRingGrowth), row * (set.tileHeight + kRingGrowth), source,
                         {set.margin + column * stepX, set.margin + row * stepY, set.tileWidth, set.tileHeight});
        }
    }
    return ringed;
}

Texture* loadRinged(const TileSetData& set) {
    const std::string key =
        fmt::format("{} as tiles {} {} {} {}", set.imagePath, set.tileWidth, set.tileHeight, set.margin, set.spacing);
    if (Texture* cached = TextureCache::instance().find(key))
        return cached;
    const auto ringedFile = [set]() -> std::optional<Image> {
        const std::optional<Image> image = Image::load(set.imagePath);
        return image ? std::optional(ringTiles(*image, set)) : std::nullopt;
    };
    std::optional<Image> ringed = ringedFile();
    if (!ringed)
        return nullptr;
    const Ref<Texture> texture = Texture::create(std::move(*ringed));
    if (!texture) {
        logError("image {}: cannot be cut into tiles of {} x {}", set.imagePath, set.tileWidth, set.tileHeight);
        return nullptr;
    }
    // For a new context the tiles are cut again from their file, rather than kept beside the card's copy.
    texture->setSource({ringedFile});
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
