// The ways from one map to another, as the route file lists them.
#pragma once

#include "foundation/MapId.h"

#include <compare>
#include <map>
#include <string_view>
#include <vector>

/// Whether the map is one of the ladder's two arenas.
bool isLadderArena(MapNumber map);

struct s_way_line {
    MapNumber from;
    MapNumber to;

    auto operator<=>(const s_way_line&) const = default;
};

class MapRoutes {
public:
    /// Adds the records of a route file: "from,to,way,way;...". Of two for the same maps the earlier counts.
    void read(std::string_view text);

    /// The maps to enter, in order and ending with `to`; empty when there is no route in either direction.
    std::vector<MapNumber> find(MapNumber from, MapNumber to) const;
    /// Whether one end is a map that only an NPC can take the player to or from.
    static bool needsTransferNpc(MapNumber from, MapNumber to);

private:
    std::map<s_way_line, std::vector<MapNumber>> ways_;
};
