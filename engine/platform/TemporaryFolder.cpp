#include "platform/TemporaryFolder.h"

#include "core/Log.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view kPrefix = "qivo-";
/// Beside each folder, not in it, so that a listing of the folder shows only what its owner wrote.
constexpr std::string_view kOwnerSuffix = ".owner";

bool processIsGone(pid_t pid) {
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

/// A process that crashed or was killed could not remove its folder: the next one to make a folder does.
void removeFoldersOfGoneProcesses(const std::filesystem::path& root) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const std::filesystem::path& marker = entry->path();
        const std::string name = marker.filename().string();
        if (!name.starts_with(kPrefix) || !name.ends_with(kOwnerSuffix))
            continue;
        pid_t owner = 0;
        if (!(std::ifstream(marker) >> owner) || !processIsGone(owner))
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(root / name.substr(0, name.size() - kOwnerSuffix.size()), ignored);
        std::filesystem::remove(marker, ignored);
    }
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::temp_directory_path(error);
    std::string pattern = root / (std::string(kPrefix) + "XXXXXX");
    if (error || !mkdtemp(pattern.data())) {
        logError("cannot create the temporary folder {}", pattern);
        return;
    }
    path_ = pattern + '/';
    owner_ = pattern + std::string(kOwnerSuffix);
    std::ofstream(owner_) << getpid();
    removeFoldersOfGoneProcesses(root);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
    if (!owner_.empty())
        std::filesystem::remove(owner_, ignored);
}

} // namespace engine
