/*
 * Turns an XML tile map into plain map data. The grid is read first, because cell counts and
 * object positions are computed from it, then come the map's properties and tile sets, and last
 * the tree of layers, walked recursively with what each group hands down. A failure travels up as
 * false or null, so the caller gets a whole map or nothing. The file counts y downwards and the
 * result upwards, which is why vertical offsets change sign and object positions are taken from
 * the map's height.
 */
#include "tilemap/TmxReader.h"

#include "core/Log.h"
#include "platform/FileUtils.h"
#include "render/Image.h"
#include "tilemap/CellEncoding.h"

#include <tinyxml2.h>

namespace engine {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// A map with both sides at this bound has 16,777,216 cells in each layer, so the limit below
// admits four such layers. That product is computed in int, where 67,108,864 still fits.
constexpr int kMaxMapSide = 4096;
/// Over all layers: a small file of compressed layers must not be able to exhaust the memory.
constexpr size_t kMaxCells = 4 * kMaxMapSide * kMaxMapSide;

// The view points into the document's own memory and must not outlive it. A missing attribute and
// an empty one look alike here, so callers that need the difference ask the element itself.
std::string_view attribute(const XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

std::string_view textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

// Text that is no number already gives `absent`. The extra check is for values that parse but are
// infinite or not a number, which would otherwise spread through every offset computed from them.
float number(const XMLElement& element, const char* name, float absent = 0) {
    const float value = element.FloatAttribute(name, absent);
    return std::isfinite(value) ? value : absent;
}

bool isBetween(int value, int least, int most) {
    return value >= least && value <= most;
}

// A null parent gives an empty list, so a lookup that may find nothing can be passed in directly.
// A null name matches every child element.
std::vector<const XMLElement*> childrenOf(const XMLElement* parent, const char* name = nullptr) {
    std::vector<const XMLElement*> children;
    for (auto* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name))
        children.push_back(child);
    return children;
}

void readProperties(const XMLElement& owner, MapProperties& properties) {
    for (const XMLElement* property : childrenOf(owner.FirstChildElement("properties"), "property")) {
        // A value of several lines is stored as the element's text.
        const std::string_view value = property->Attribute("value") ? attribute(*property, "value") : textOf(*property);
        properties.set(std::string(attribute(*property, "name")), std::string(value));
    }
}

/// The root element of an XML file; null, with a log line, unless it is there and has the expected name.
const XMLElement* openDocument(XMLDocument& document, const std::string& path, const char* rootName) {
    // The parser works on its own copy of the text, so the file's bytes may go when this returns.
    // The root that is returned belongs to `document`, which the caller has to keep alive while
    // reading from it.
    const std::optional<Bytes> file = FileUtils::instance().getFileData(path);
    if (!file)
        logError("{} {}: not found", rootName, path);
    else if (document.Parse(asText(*file).data(), file->size()) != tinyxml2::XML_SUCCESS)
        logError("{} {}: line {}: {}", rootName, path, document.ErrorLineNum(), document.ErrorName());
    else if (const XMLElement* root = document.FirstChildElement(rootName))
        return root;
    else
        logError("{0} {1}: no {0} element", rootName, path);
    return nullptr;
}

// The result is false in every case, so that a caller can log and give up in one return statement.
bool fail(const std::string& path, const XMLElement& element, std::string_view reason) {
    logError("map {}: line {}: {}", path, element.GetLineNum(), reason);
    return false;
}

/// What a layer takes over from the groups around it.
struct Appearance {
    bool visible = true;
    float opacity = 1;
    Vec2 offset;

    // Visibility is combined by "and", opacity by multiplication and offset by addition. A layer
    // of opacity 0.5 in a group of 0.5 gets 0.25, and an offsety of 16 moves it by -16. Clamping
    // each factor keeps the product between 0 and 1.
    Appearance with(const XMLElement& layer) const {
        return {visible && layer.BoolAttribute("visible", true),
                opacity * std::clamp(number(layer, "opacity", 1), 0.0F, 1.0F),
                offset + Vec2(number(layer, "offsetx"), -number(layer, "offsety"))};
    }
};

class TmxReader {
public:
    explicit TmxReader(std::string path) : path_(std::move(path)) {}

    std::optional<MapData> read();

private:
    bool readGrid(const XMLElement& root);
    bool readTileSetReference(const XMLElement& element);
    bool readTileSet(const XMLElement& element, const std::string& file, uint32_t firstId);
    bool readLayers(const XMLElement& parent, const Appearance& inherited);
    bool readTileLayer(const XMLElement& element, const Appearance& appearance);
    std::optional<std::vector<uint32_t>> readCells(const XMLElement& data) const;
    void readObjectGroup(const XMLElement& element, Vec2 offset);
    MapObject readObject(const XMLElement& element, Vec2 offset) const;

    // Meaningful only once readGrid has succeeded. The cast comes before the multiplication, so
    // the product is formed in size_t.
    size_t cellCount() const { return static_cast<size_t>(map_.grid.columns) * map_.grid.rows; }

    std::string path_;
    MapData map_;
};

std::optional<MapData> TmxReader::read() {
    XMLDocument document;
    const XMLElement* root = openDocument(document, path_, "map");
    if (!root || !readGrid(*root))
        return std::nullopt;
    readProperties(*root, map_.properties);
    for (const XMLElement* tileSet : childrenOf(root, "tileset")) {
        if (!readTileSetReference(*tileSet))
            return std::nullopt;
    }
    // The default appearance is visible, opaque and not shifted. The map is moved out, so a reader
    // is good for one call.
    return readLayers(*root, {}) ? std::optional(std::move(map_)) : std::nullopt;
}

bool TmxReader::readGrid(const XMLElement& root) {
    if (attribute(root, "orientation") != "orthogonal" || root.BoolAttribute("infinite"))
        return fail(path_, root, "only finite orthogonal maps are supported");
    const int columns = root.IntAttribute("width");
    const int rows = root.IntAttribute("height");
    const int tileWidth = root.IntAttribute("tilewidth");
    const int tileHeight = root.IntAttribute("tileheight");
    // A missing attribute reads as 0 and so fails the lower bound, which spares a separate check
    // for presence.
    if (!isBetween(columns, 1, kMaxMapSide) || !isBetween(rows, 1, kMaxMapSide) ||
        !isBetween(tileWidth, 1, Image::kMaxSide) || !isBetween(tileHeight, 1, Image::kMaxSide))
        return fail(path_, root, "bad size");
    // The order is a pair such as "left-up", which sets both flags; "right-down" sets neither. Nor
    // does a missing attribute, so it means the same as "right-down".
    const std::string_view order = attribute(root, "renderorder");
    const Size tileSize{static_cast<float>(tileWidth), static_cast<float>(tileHeight)};
    map_.grid = {columns, rows, tileSize, order.starts_with("left"), order.ends_with("up")};
    return true;
}

bool TmxReader::readTileSetReference(const XMLElement& element) {
    const uint32_t firstId = element.UnsignedAttribute("firstgid", 1);
    if (!element.Attribute("source"))
        return readTileSet(element, path_, firstId);
    // An external set is found relative to the map, but its image relative to the set's own file.
    // That is why readTileSet is told which file the element came from.
    const std::string file = siblingPath(path_, attribute(element, "source"));
    XMLDocument document;
    const XMLElement* root = openDocument(document, file, "tileset");
    return root && readTileSet(*root, file, firstId);
}

bool TmxReader::readTileSet(const XMLElement& element, const std::string& file, uint32_t firstId) {
    const XMLElement* image = element.FirstChildElement("image");
    if (!image || !image->Attribute("source"))
        return fail(file, element, "a tile set needs one image");
    TileSetData set{.firstId = firstId,
                    .imagePath = siblingPath(file, attribute(*image, "source")),
                    .tileWidth = element.IntAttribute("tilewidth"),
                    .tileHeight = element.IntAttribute("tileheight"),
                    .margin = element.IntAttribute("margin"),
                    .spacing = element.IntAttribute("spacing")};
    // An id of 0 marks an empty cell, so no set may start there. Margin and spacing may be absent,
    // as 0 is in their range, while an absent tile size is refused.
    if (firstId == 0 || !isBetween(set.tileWidth, 1, Image::kMaxSide) ||
        !isBetween(set.tileHeight, 1, Image::kMaxSide) || !isBetween(set.margin, 0, Image::kMaxSide) ||
        !isBetween(set.spacing, 0, Image::kMaxSide))
        return fail(file, element, "bad tile set");
    if (const XMLElement* offset = element.FirstChildElement("tileoffset"))
        set.offset = {number(*offset, "x"), -number(*offset, "y")};
    map_.tileSets.push_back(std::move(set));
    return true;
}

// Nested groups are flattened: tile layers end up in one list and object groups in another, each
// in document order. Elements of any other kind are passed over, among them the tile sets and
// properties that were read before.
bool TmxReader::readLayers(const XMLElement& parent, const Appearance& inherited) {
    for (const XMLElement* child : childrenOf(&parent)) {
        const std::string_view kind = child->Name();
        const Appearance appearance = inherited.with(*child);
        if (kind == "layer" && !readTileLayer(*child, appearance))
            return false;
        if (kind == "group" && !readLayers(*child, appearance))
            return false;
        // Object groups take over the offset alone; visibility and opacity are not recorded for
        // them.
        if (kind == "objectgroup")
            readObjectGroup(*child, appearance.offset);
    }
    return true;
}

bool TmxReader::readTileLayer(const XMLElement& element, const Appearance& appearance) {
    // Checked before anything is decoded, so that a refused layer costs no memory. On a map of
    // 1000 by 1000 the 67th layer still fits, and the 68th would pass the 67,108,864 cells.
    if ((map_.layers.size() + 1) * cellCount() > kMaxCells)
        return fail(path_, element, "too many layers for a map of this size");
    const XMLElement* data = element.FirstChildElement("data");
    auto cells = data ? readCells(*data) : std::nullopt;
    if (!cells)
        return fail(path_, element, "layer data is damaged, of the wrong size or in an unsupported encoding");
    TileLayerData& layer = map_.layers.emplace_back();
    layer.name = attribute(element, "name");
    layer.visible = appearance.visible;
    layer.opacity = appearance.opacity;
    layer.offset = appearance.offset;
    layer.cells = std::move(*cells);
    readProperties(element, layer.properties);
    return true;
}

std::optional<std::vector<uint32_t>> TmxReader::readCells(const XMLElement& data) const {
    // Without an encoding each cell is an element of its own, and one without a gid counts as 0,
    // an empty cell. The number of elements must match the grid exactly: 3 columns and 2 rows need
    // 6.
    if (data.Attribute("encoding"))
        return decodeCells(textOf(data), attribute(data, "encoding"), attribute(data, "compression"), cellCount());
    std::vector<uint32_t> cells;
    for (const XMLElement* tile : childrenOf(&data, "tile"))
        cells.push_back(tile->UnsignedAttribute("gid"));
    return cells.size() == cellCount() ? std::optional(std::move(cells)) : std::nullopt;
}

void TmxReader::readObjectGroup(const XMLElement& element, Vec2 offset) {
    // The reference stays valid because nothing is added to the list of groups while this one is
    // being filled.
    ObjectGroup& group = map_.objectGroups.emplace_back();
    group.name = attribute(element, "name");
    readProperties(element, group.properties);
    for (const XMLElement* object : childrenOf(&element, "object"))
        group.objects.push_back(readObject(*object, offset));
}

// Gives the object's bottom left corner, with y counted from the map's bottom. With a grid height
// of 320, a shape at y 64 that is 32 high has its bottom 96 below the top, so its y becomes 224. A
// tile object at y 64 gets 256. The offset already points upwards and is simply added.
MapObject TmxReader::readObject(const XMLElement& element, Vec2 offset) const {
    const float height = number(element, "height");
    // The editor places a tile object by its bottom edge, and any other by its top.
    const float bottomFromTop = number(element, "y") + (element.Attribute("gid") ? 0 : height);
    MapObject object;
    object.set("name", std::string(attribute(element, "name")));
    // The class counts only if there is no type attribute at all; an empty type is taken as it is.
    object.set("type", std::string(attribute(element, element.Attribute("type") ? "type" : "class")));
    object.set("x", fmt::format("{}", number(element, "x") + offset.x));
    object.set("y", fmt::format("{}", map_.grid.size().height - bottomFromTop + offset.y));
    object.set("width", fmt::format("{}", number(element, "width")));
    object.set("height", fmt::format("{}", height));
    readProperties(element, object);
    return object;
}

} // namespace

std::optional<MapData> readTmx(const std::string& path) {
    return TmxReader(path).read();
}

} // namespace engine
