/*
 * Reads the map table into a lookup by id, where the id is a checksum of the file name in UTF-16.
 * load() has to run before setFog() or a lookup can find a map.
 */
#include "world/map/MapCatalogue.h"

#include "foundation/config/CFGReader.h"
#include "foundation/db/Query.h"
#include "foundation/net/MessageId.h"
#include "foundation/text/TextUtil.h"
#include "foundation/text/Utf.h"

MapId mapIdOf(std::string_view fileName) {
    return MapId{_crc32(toUtf16(fileName))};
}

MapNumber mapNumberOf(std::string_view fileName) {
    const size_t slash = fileName.rfind('/');
    // Skips the folder and one letter: "d121" is read from index 1, and "Scene/d121" from 5 + 2 =
    // 7, both giving 121. The min() below keeps substr() from throwing on an empty name.
    const size_t digits = slash == std::string_view::npos ? 1 : slash + 2;
    return MapNumber{toInt(fileName.substr(std::min(digits, fileName.size())))};
}

void MapCatalogue::load() {
    for (const Row& row : Query("SELECT * FROM TiledMapData")) {
        const std::string file = row.text("MapFileName");
        // A second row with the same file name overwrites the first one's columns but leaves its
        // fog flag alone.
        MapInfo& map = maps_[mapIdOf(file)];
        map.path = artPath("Scene", file + ".tmx");
        map.number = mapNumberOf(file);
        map.name = row.text("MapName");
        map.music = row.text("BGM");
        map.weather = row.text("snow");
        map.shadow = {row.integer("sceneShadow") == 1, row.integer("shadowWidth"), row.integer("shadowHeight")};
        map.allowsRiding = row.integer("raid") == 1;
        map.showsOthers = row.integer("showother") == 1;
        map.showUG = row.integer("showUG") == 1;
    }
}

const MapInfo& MapCatalogue::operator[](MapId id) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const MapInfo unlisted;
    const auto found = maps_.find(id);
    return found == maps_.end() ? unlisted : found->second;
}

void MapCatalogue::setFog(MapId id, bool fog) {
    if (const auto found = maps_.find(id); found != maps_.end())
        found->second.fog = fog;
}
