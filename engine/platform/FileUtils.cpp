/*
 * Routes each resource name to its source and supplies the file operations underneath. Names that
 * start with a slash go to the machine's file system, and other names pass through fullPath() to
 * the current Platform. The instance lives in a singleton and is swapped by install(), while the
 * free functions work on plain paths and need no instance.
 */
#include "platform/FileUtils.h"

#include "core/Singleton.h"
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t kReadableByEveryone = 0644;

struct Installed {
    std::unique_ptr<FileUtils> files = std::make_unique<FileUtils>();
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// One write() may take only part of the data, so the rest is offered again until nothing is left.
// Calls interrupted by a signal are repeated.
bool writeAll(int descriptor, ByteView data) {
    while (!data.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, data.data(), data.size()));
        if (written <= 0)
            return false;
        data = data.subspan(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

FileUtils& FileUtils::instance() {
    return *singleton<Installed>().files;
}

void FileUtils::install(std::unique_ptr<FileUtils> files) {
    singleton<Installed>().files = files ? std::move(files) : std::make_unique<FileUtils>();
    // Comes after the swap, so that init() already finds the new object through instance(). Its
    // result is not used.
    instance().init();
}

std::optional<Bytes> FileUtils::getFileData(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    return name.starts_with('/') ? readFile(name) : Platform::current().readPackageFile(fullPath(name));
}

bool FileUtils::isFileExist(const std::string& name) {
    if (name.empty())
        return false;
    // A size can be had even for a file that may not be read, so the permission is checked
    // separately.
    if (name.starts_with('/'))
        return fileSize(name) && access(name.c_str(), R_OK) == 0;
    return Platform::current().hasPackageFile(fullPath(name));
}

std::optional<size_t> FileUtils::getFileSize(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    return name.starts_with('/') ? fileSize(name) : Platform::current().packageFileSize(fullPath(name));
}

std::string FileUtils::machinePath(const std::string& name) {
    return name.starts_with('/') ? name : std::string();
}

bool FileUtils::isAbsolutePath(const std::string& name) const {
    return name.starts_with('/') || name.starts_with(kResourceRoot);
}

std::string FileUtils::getWritablePath() const {
    return Platform::current().writableFolder();
}

std::string FileUtils::fullPath(const std::string& name) const {
    return isAbsolutePath(name) ? name : std::string(kResourceRoot) + name;
}

std::string siblingPath(std::string_view file, std::string_view relative) {
    // An absolute second name replaces the folder altogether: ("a/b.tmx", "/c.png") gives
    // "/c.png".
    return (std::filesystem::path(file).parent_path() / relative).lexically_normal().string();
}

std::optional<size_t> fileSize(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return static_cast<size_t>(status.st_size);
}

std::optional<Bytes> readFile(const std::string& path) {
    const std::optional<size_t> size = fileSize(path);
    const std::unique_ptr<std::FILE, FileCloser> file(size ? std::fopen(path.c_str(), "rb") : nullptr);
    if (!file)
        return std::nullopt;
    Bytes data(*size);
    // The file may have shrunk since it was measured, so the size becomes what was really read.
    if (!data.empty())
        data.resize(std::fread(data.data(), 1, data.size(), file.get()));
    if (std::ferror(file.get()))
        return std::nullopt;
    return data;
}

bool replaceFile(const std::string& path, ByteView data, FileAccess access) {
    // Lies in the same folder as the target, because rename() cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data()); // Readable by its owner only.
    if (descriptor < 0)
        return false;
    // The fsync() must precede the rename, or a power cut could leave the name pointing to bytes
    // that never reached the disk.
    const bool written = (access == FileAccess::OwnerOnly || fchmod(descriptor, kReadableByEveryone) == 0) &&
                         writeAll(descriptor, data) && fsync(descriptor) == 0;
    // close() stands first so that it runs whatever failed before, and its own failure also keeps
    // the old file in place.
    if (close(descriptor) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

} // namespace engine
