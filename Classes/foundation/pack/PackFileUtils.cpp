/*
 * Serves resource reads from the pack held by archive_, and falls back to the base FileUtils for
 * what the pack does not give. A name is first turned into the UTF-16 path whose hash the pack
 * looks up. A null archive_ means that no pack is open, so the lookups test it before they use it.
 */
#include "foundation/pack/PackFileUtils.h"

#include "core/Log.h"
#include "foundation/pack/OpkArchive.h"
#include "foundation/pack/PackText.h"

namespace {

// The UTF-8 conversion writes at most one unit per byte, so path.size() units are enough, and the
// resize then cuts the rest: "/a.png" gives the five units of "a.png".
std::u16string keyPathOf(std::string_view name) {
    const std::string path(PackFileUtils::getRelativePath(name));
    std::u16string units(path.size(), 0);
    units.resize(Utf8ToUtf16_(path.c_str(), units.data(), units.size(), path.size()));
    return units;
}

} // namespace

PackFileUtils::PackFileUtils() : writablePath_(FileUtils::getWritablePath()) {
    reInitResource();
}

PackFileUtils::~PackFileUtils() = default;

std::string PackFileUtils::packPath() const {
    return writablePath_ + "brworld.opk";
}

void PackFileUtils::reInitResource() {
    archive_ = std::make_unique<c_opk_archive>(packPath());
    if (!archive_->is_open()) {
        closeResourceFile();
        engine::logDebug("can't open opk file : {} \n", packPath());
        return;
    }
    engine::logDebug("new c_opk_archive\n");
    engine::logDebug("open Opk successed\n");
}

void PackFileUtils::closeResourceFile() {
    archive_.reset();
}

void PackFileUtils::deleteResourceFile() {
    // The archive goes first, so that it no longer holds the file when the file is removed.
    closeResourceFile();
    std::remove(packPath().c_str());
}

bool PackFileUtils::patchResource(const std::string& path) {
    return archive_ && archive_->patch(path);
}

std::string_view PackFileUtils::getRelativePath(std::string_view name) {
    // At most one prefix comes off: after a leading "/" the root is not looked for. The result
    // points into the caller's characters and lives no longer than they do.
    if (name.starts_with('/'))
        return name.substr(1);
    return name.starts_with(kResourceRoot) ? name.substr(kResourceRoot.size()) : name;
}

std::optional<engine::Bytes> PackFileUtils::getFileData(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    if (archive_) {
        engine::logDebug("get fileData from opk : file = {} \n", name);
        // A file that the pack lists but cannot unpack falls through to the base class, like one
        // that it lacks.
        if (c_stream file; archive_->open_file(keyPathOf(name), file))
            return file.take();
    }
    return FileUtils::getFileData(name);
}

std::optional<size_t> PackFileUtils::getFileSize(const std::string& name) {
    // The pack keeps its files compressed, so one that it overrides is measured by unpacking it.
    if (archive_ && !name.empty() && archive_->find_file(keyPathOf(name))) {
        const std::optional<engine::Bytes> data = getFileData(name);
        return data ? std::optional(data->size()) : std::nullopt;
    }
    return FileUtils::getFileSize(name);
}

std::string PackFileUtils::machinePath(const std::string& name) {
    if (archive_ && !name.empty() && archive_->find_file(keyPathOf(name)))
        return {};
    return FileUtils::machinePath(name);
}

bool PackFileUtils::isFileExist(const std::string& name) {
    if (name.empty())
        return false;
    return (archive_ && archive_->find_file(keyPathOf(name))) || FileUtils::isFileExist(name);
}
