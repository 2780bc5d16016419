/*
 * Swaps in a log sink that copies lines under a mutex, and puts the earlier sink back at the end.
 */
#include "support/LogCapture.h"

LogCapture::LogCapture() {
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
        if (level == engine::LogLevel::Error)
            errors_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink captures this, so it has to go before the members are destroyed.
    engine::setLogSink(std::move(previous_));
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}
