/*
 * Builds a map node from a .tmx file by reading the data, loading the tile sets' textures and
 * making one child per tile layer, with lookups by name.
 */
#include "tilemap/TileMap.h"

#include "tilemap/TilePalette.h"
#include "tilemap/TmxReader.h"

namespace engine {

Ref<TileMap> TileMap::create(const std::string& tmxPath) {
    std::optional<MapData> data = readTmx(tmxPath);
    // The tile sets are read before `data` is moved from below. Each layer holds its own reference
    // to the palette, which therefore outlives this function.
    const Ref<TilePalette> palette = data ? TilePalette::create(data->tileSets) : nullptr;
    return palette ? make<TileMap>(std::move(*data), *palette) : nullptr;
}

TileMap::TileMap(MapData data, TilePalette& palette)
    : grid_(data.grid), properties_(std::move(data.properties)), objectGroups_(std::move(data.objectGroups)) {
    setContentSize(grid_.size());
    for (TileLayerData& layerData : data.layers) {
        // Taken before the layer is added, so the layers get 0, 1, 2 and so on in the order of the
        // data.
        const int zOrder = static_cast<int>(layers_.size());
        addChild(layers_.emplace_back(make<TileLayer>(std::move(layerData), grid_, palette)), zOrder);
    }
}

TileLayer* TileMap::layer(std::string_view name) const {
    const auto found =
        std::ranges::find_if(layers_, [&](const TileLayer* layer) { return layer->layerName() == name; });
    return found != layers_.end() ? found->get() : nullptr;
}

const ObjectGroup* TileMap::objectGroup(std::string_view name) const {
    const auto found = std::ranges::find(objectGroups_, name, &ObjectGroup::name);
    return found != objectGroups_.end() ? &*found : nullptr;
}

} // namespace engine
