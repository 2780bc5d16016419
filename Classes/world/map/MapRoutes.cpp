/*
 * Holds a table of ways between pairs of maps and answers route queries from it. read() fills the
 * table, and find() looks a pair up as listed or else reversed. The check for transfer NPCs uses
 * fixed map numbers and needs no table.
 */
#include "world/map/MapRoutes.h"

#include "foundation/text/TextUtil.h"

#include <algorithm>

namespace {

constexpr size_t kMaxRoutes = 400;

/// The maps of dungeons and events, which no trigger leads to.
bool isSecluded(MapNumber map) {
    constexpr std::pair<int, int> kRanges[] = {{111, 111}, {120, 121}, {123, 123}, {130, 138}, {140, 148}};
    const auto number = static_cast<int>(map);
    return std::ranges::any_of(kRanges,
                               [number](auto range) { return number >= range.first && number <= range.second; });
}

} // namespace

bool isLadderArena(MapNumber map) {
    return map == MapNumber{158} || map == MapNumber{159};
}

void MapRoutes::read(std::string_view text) {
    std::vector<std::string> records = splitStr(text, ';');
    records.resize(std::min(records.size(), kMaxRoutes));
    for (const std::string& record : records) {
        std::vector<MapNumber> maps;
        for (const std::string& field : splitStr(record, ','))
            maps.push_back(MapNumber{toInt(field)});
        // A record of just two maps is a direct way with nothing between; a shorter one is
        // dropped.
        if (maps.size() >= 2)
            ways_.try_emplace({maps[0], maps[1]}, maps.begin() + 2, maps.end());
    }
}

// The start is left out. Given the record "1,5,2,3", going from 1 to 5 yields 2, 3, 5 and going
// from 5 to 1 yields 3, 2, 1.
std::vector<MapNumber> MapRoutes::find(MapNumber from, MapNumber to) const {
    std::vector<MapNumber> maps;
    if (const auto forwards = ways_.find({from, to}); forwards != ways_.end())
        maps = forwards->second;
    else if (const auto backwards = ways_.find({to, from}); backwards != ways_.end())
        maps.assign(backwards->second.rbegin(), backwards->second.rend());
    else
        return {};
    maps.push_back(to);
    return maps;
}

// A ladder arena counts only as the start.
bool MapRoutes::needsTransferNpc(MapNumber from, MapNumber to) {
    return isSecluded(from) || isLadderArena(from) || isSecluded(to);
}
