// Collects the log's lines for as long as it lives.
#pragma once

#include "core/Log.h"

#include <mutex>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Every line so far, of any level.
    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    engine::LogSink previous_;
};
