/*
 * Hands each line, under one mutex, to the current sink, or to standard error while that is empty.
 */
#include "core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
};

/// Never destroyed: threads and static destructors may still log while the process ends.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

} // namespace

// An empty `sink` brings back standard error.
LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(theLog().mutex);
    return std::exchange(theLog().sink, std::move(sink));
}

void writeLog(LogLevel level, std::string_view line) {
    // Held while the sink runs, so a sink must neither log nor call setLogSink(): the mutex is not
    // recursive.
    const std::lock_guard lock(theLog().mutex);
    if (theLog().sink)
        theLog().sink(level, line);
    else if (level != LogLevel::Debug)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void logBrokenPrecondition(std::source_location where) {
    const std::string_view path = where.file_name();
    // "core/Log.h" gives 4 + 1, hence "Log.h"; without a slash, npos + 1 wraps to 0 and keeps the
    // whole path.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    logError("{} function:{} line:{}", file, where.function_name(), where.line());
}

} // namespace engine
