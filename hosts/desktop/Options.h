// The desktop game's command line (see usage.txt), which is also how a test describes the client that it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct ServerAddress {
    std::string ip;
    uint16_t port = 0;
};

struct Options {
    /// Of the window in screen units, or of the offscreen picture in pixels.
    int width = 800;
    int height = 480;
    /// The writable folder; empty for the default.
    std::string home;
    /// The application package; empty for the sample game's.
    std::string assets;
    /// What the stand-in Java side answers to getPlatformType.
    int platformType = 0;
    /// Without one, the stand-in server is started.
    std::optional<ServerAddress> server;
    std::optional<std::string> script;
    bool help = false;
};

/// Nothing, after an error line, when the arguments make no sense.
std::optional<Options> parseOptions(std::span<const std::string_view> arguments);
