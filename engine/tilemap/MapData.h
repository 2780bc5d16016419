// What a .tmx file holds, as plain data (docs/formats/sheets-and-maps.md).
#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Named texts. One that is absent, or no number where a number is asked for, reads as "" or 0.
class MapProperties {
public:
    void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

    bool has(std::string_view name) const { return values_.contains(name); }
    const std::string& text(std::string_view name) const;
    float number(std::string_view name) const;
    /// Cut towards zero.
    int integer(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// An object's custom properties, along with "name", "type", "x", "y", "width" and "height".
struct MapObject : MapProperties {
    const std::string& name() const { return text("name"); }
    /// In map points, from the bottom left of the map.
    Rect bounds() const { return {number("x"), number("y"), number("width"), number("height")}; }
};

struct ObjectGroup {
    std::string name;
    MapProperties properties;
    std::vector<MapObject> objects;

    /// The first object of that name, or null.
    const MapObject* find(std::string_view objectName) const;
};

/// A cell holds a tile id (0 for none) under these bits.
inline constexpr uint32_t kTileFlipX = 0x80000000;
inline constexpr uint32_t kTileFlipY = 0x40000000;
inline constexpr uint32_t kTileFlipDiagonal = 0x20000000;
inline constexpr uint32_t kTileIdMask = 0x0FFFFFFF;

/// Measures are in pixels of the image.
struct TileSetData {
    uint32_t firstId = 1;
    std::string imagePath;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
    /// Moves every tile of the set; y up.
    Vec2 offset;
};

struct TileLayerData {
    std::string name;
    MapProperties properties;
    bool visible = true;
    float opacity = 1;
    /// y up.
    Vec2 offset;
    /// Row by row from the top.
    std::vector<uint32_t> cells;
};

/// The cells of a map, and the order in which tiles that overlap are drawn.
struct MapGrid {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    bool drawsLeftwards = false;
    bool drawsUpwards = false;

    Size size() const { return {columns * tileSize.width, rows * tileSize.height}; }
};

struct MapData {
    MapGrid grid;
    MapProperties properties;
    std::vector<TileSetData> tileSets;
    std::vector<TileLayerData> layers;
    std::vector<ObjectGroup> objectGroups;
};

} // namespace engine
