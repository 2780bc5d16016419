#include "platform/TemporaryFolder.h"

#include "core/Log.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "qivo-XXXXXX";
    if (!error && mkdtemp(pattern.data()))
        path_ = pattern + '/';
    else
        logError("cannot create the temporary folder {}", pattern);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
}

} // namespace engine
