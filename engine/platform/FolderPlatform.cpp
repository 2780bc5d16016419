/*
 * Serves package members from a plain folder by mapping each name to a path there and passing it
 * to the shared file functions.
 */
#include "platform/FolderPlatform.h"

#include "platform/FileUtils.h"

#include <utility>

namespace engine {
namespace {

std::string withFinalSlash(std::string folder) {
    // An empty folder stays empty, since a slash alone would name the root of the file system.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace

FolderPlatform::FolderPlatform(std::string assetsFolder, std::string writableFolder)
    : assetsFolder_(withFinalSlash(std::move(assetsFolder))),
      writableFolder_(withFinalSlash(std::move(writableFolder))) {}

std::optional<Bytes> FolderPlatform::readPackageFile(const std::string& name) const {
    return readFile(pathOf(name));
}

bool FolderPlatform::hasPackageFile(const std::string& name) const {
    return fileSize(pathOf(name)).has_value();
}

std::optional<size_t> FolderPlatform::packageFileSize(const std::string& name) const {
    return fileSize(pathOf(name));
}

std::string FolderPlatform::pathOf(const std::string& name) const {
    // The empty path makes the lookup fail as it does for a missing file. With the folder "/g/",
    // "assets/a.png" becomes "/g/a.png".
    if (!name.starts_with(FileUtils::kResourceRoot) || name.find("/../") != std::string::npos)
        return {};
    return assetsFolder_ + name.substr(FileUtils::kResourceRoot.size());
}

} // namespace engine
