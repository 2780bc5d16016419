/*
 * Turns the command line into Options. Arguments are taken in pairs: the name is looked up in a
 * table, and the argument after it goes to that row's function, which stores the value and tells
 * whether it is acceptable. The first argument that does not fit ends the parsing with an error
 * line and no result, so values stored up to then are dropped.
 */
#include "desktop/Options.h"

#include "core/Log.h"

#include <arpa/inet.h>
#include <charconv>
#include <filesystem>
#include <netdb.h>

namespace {

constexpr int kLongestSide = 8192;

// The whole text must be consumed, so "12px" and an empty text are refused. The range is that of
// the type: 70000 is too large for a port in a uint16_t.
template <class Number>
bool parseNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// Testing the smaller side against 0 and the larger against the limit covers both at once:
// "1280x720" passes and "0x720" does not.
bool parseSize(std::string_view text, Options& options) {
    const size_t cross = text.find('x');
    return cross != text.npos && parseNumber(text.substr(0, cross), options.width) &&
           parseNumber(text.substr(cross + 1), options.height) && std::min(options.width, options.height) > 0 &&
           std::max(options.width, options.height) <= kLongestSide;
}

/// The server list takes dotted IPv4 addresses only.
std::optional<std::string> resolve(const std::string& host) {
    // Restricting the family to IPv4 makes a host with only IPv6 addresses count as unknown. If
    // there are several addresses, the first is used.
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    std::array<char, INET_ADDRSTRLEN> dotted{};
    getnameinfo(found->ai_addr, found->ai_addrlen, dotted.data(), dotted.size(), nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(found);
    return dotted.data();
}

bool parseServer(std::string_view text, Options& options) {
    // The port follows the last colon and is checked first, so a bad one costs no name lookup.
    const size_t colon = text.rfind(':');
    uint16_t port = 0;
    if (colon == text.npos || !parseNumber(text.substr(colon + 1), port) || port == 0)
        return false;
    const std::optional<std::string> ip = resolve(std::string(text.substr(0, colon)));
    if (ip)
        options.server = {*ip, port};
    return ip.has_value();
}

bool parseHome(std::string_view text, Options& options) {
    options.home = text;
    return !text.empty();
}

bool parseAssets(std::string_view text, Options& options) {
    options.assets = text;
    std::error_code ignored;
    return std::filesystem::is_directory(text, ignored);
}

bool parsePlatform(std::string_view text, Options& options) {
    return parseNumber(text, options.platformType);
}

bool parseScript(std::string_view text, Options& options) {
    options.script = text;
    return !text.empty();
}

// `wants` completes the error line, as in "--size wants WxH, such as 1280x720".
struct Option {
    std::string_view name;
    std::string_view wants;
    bool (*parse)(std::string_view, Options&);
};

constexpr std::array<Option, 6> kOptions{{
    {"--size", "WxH, such as 1280x720", parseSize},
    {"--home", "a folder", parseHome},
    {"--assets", "a folder that exists", parseAssets},
    {"--platform", "a whole number", parsePlatform},
    {"--server", "HOST:PORT with a known host", parseServer},
    {"--script", "a file, or - for standard input", parseScript},
}};

} // namespace

std::optional<Options> parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Help gives fresh options and leaves the remaining arguments unread, though a mistake
        // before it is still an error. Directly after an option's name, "--help" is taken as that
        // option's value.
        if (arguments[i] == "--help" || arguments[i] == "-h")
            return Options{.help = true};
        const auto option = std::ranges::find(kOptions, arguments[i], &Option::name);
        if (option == kOptions.end()) {
            engine::logError("unknown option {} (see --help)", arguments[i]);
            return std::nullopt;
        }
        // Steps on to the value. A name at the very end has none and gets the same message as a
        // bad value. A repeated option overwrites the earlier one.
        if (++i == arguments.size() || !option->parse(arguments[i], options)) {
            engine::logError("{} wants {}", option->name, option->wants);
            return std::nullopt;
        }
    }
    return options;
}
