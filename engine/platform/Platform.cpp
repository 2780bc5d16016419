/*
 * Keeps the pointer to the current platform and supplies default behaviour for hosts that override
 * little. While nothing is installed, current() falls back to a bare machine, so callers get a
 * usable reference either way.
 */
#include "platform/Platform.h"

#include "core/Singleton.h"

#include <cstdio>

namespace engine {
namespace {

class BareMachine : public Platform {
public:
    std::string writableFolder() const override { return {}; }
    std::optional<Bytes> readPackageFile(const std::string&) const override { return std::nullopt; }
    bool hasPackageFile(const std::string&) const override { return false; }
};

Platform* installed = nullptr;

} // namespace

Platform& Platform::current() {
    return installed ? *installed : singleton<BareMachine>();
}

void Platform::install(Platform* platform) {
    installed = platform;
}

void Platform::log(LogLevel level, std::string_view line) {
    if (level != LogLevel::Debug)
        std::fputs(fmt::format("{}{}\n", level == LogLevel::Error ? "error: " : "", line).c_str(), stderr);
}

void Platform::routeLog() {
    // The current platform is looked up anew for each line, so one that is installed later
    // receives the log without another call.
    setLogSink([](LogLevel level, std::string_view line) { current().log(level, line); });
}

std::optional<size_t> Platform::packageFileSize(const std::string& name) const {
    // Each call costs a full read of the member, so a host that can learn the size more cheaply
    // gains by overriding this.
    const std::optional<Bytes> data = readPackageFile(name);
    return data ? std::optional(data->size()) : std::nullopt;
}

std::optional<int> Platform::callJava(const JavaCall&) {
    return std::nullopt;
}

void Platform::setKeyboardVisible(bool) {}

Bytes Platform::installationSecret() {
    return {};
}

void Platform::installCrashHandler(const std::string&, CrashCallback) {}

} // namespace engine
