// A new, empty folder that is removed with all its contents when the object goes.
#pragma once

#include <string>

namespace engine {

class TemporaryFolder {
public:
    TemporaryFolder();
    virtual ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends in "/"; empty when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace engine
