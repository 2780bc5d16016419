// The log that the engine and the game write to, from any thread. The host decides where the lines go.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace engine {

/// Error means that something is broken or missing: tests fail on any such line that they do not expect.
enum class LogLevel { Debug, Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends all further lines to `sink`, one call at a time, and returns the previous sink.
/// Until one is set, all but debug lines go to standard error.
LogSink setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Writes the error line of a broken precondition: the caller's file, function and line.
void logBrokenPrecondition(std::source_location where = std::source_location::current());

/// Checks a precondition, so that the caller can skip what depends on it: `if (!ensure(player)) return;`.
template <class Condition>
bool ensure(const Condition& condition, std::source_location where = std::source_location::current()) {
    if (condition)
        return true;
    logBrokenPrecondition(where);
    return false;
}

} // namespace engine
