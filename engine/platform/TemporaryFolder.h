// A new, empty folder that is removed with all its contents when the object goes. A file beside it names the
// process that owns it, so that the folders of processes that crashed or were killed are removed by the next one.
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
    std::string owner_;
};

} // namespace engine
