// The contents of "serverCfg.xml": the zones with their servers, and a few announcements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ServerZone {

struct Zone {
    std::string name;
    std::string version;
    /// Of the zone's login server.
    std::string ip;
    int32_t port = 0;
    int32_t serial = 0;
};

struct Server {
    std::string name;
    /// The server that hosts this one since it was merged.
    std::string namedest;
    /// 0 running smoothly, 1 busy, 2 full, 3 under maintenance.
    int32_t status = 0;
    int32_t serial = 0;
    int32_t merge = 0;
    int32_t serverType = 0;

    bool isNew() const { return serverType == 1; }
    /// The server that a player who chooses this one logs into.
    const std::string& hostName() const { return merge == 1 ? namedest : name; }
};

} // namespace ServerZone

/// The digits of a version as one number, so that "2.0.5" gives 205; 0 without a digit.
int versionNumber(std::string_view version);

struct ServerListFile {
    struct Entry {
        ServerZone::Zone zone;
        std::vector<ServerZone::Server> servers;
    };

    /// Nothing for a text that is not XML with a root element.
    static std::optional<ServerListFile> parse(std::string_view xml);

    /// The first of that name, or null.
    const Entry* findZone(std::string_view zoneName) const;
    const ServerZone::Server* findServer(std::string_view zoneName, std::string_view serverName) const;

    std::vector<Entry> zones;
    std::string recommendedZone;
    std::string recommendedServer;
    std::string version;
    std::optional<std::string> tip;
    std::optional<std::string> festivalItemName;
};
