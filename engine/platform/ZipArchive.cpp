/*
 * Lists the zip's directory once on opening and keeps each member's directory offset and size by
 * name, so later lookups need no search through the file. Reading a member jumps back to that
 * offset, unpacks it whole and checks its CRC. Reads move the one shared zip handle although they
 * are const, which is why two of them must not overlap.
 */
#include "platform/ZipArchive.h"

#include <unzip.h>

#include <array>

namespace engine {
namespace {

/// A directory that claims more than this for one member is taken to be damaged.
constexpr uint64_t kLargestMember = 256 << 20;
constexpr size_t kLongestName = 1024;

} // namespace

void ZipArchive::Closer::operator()(void* zip) const {
    unzClose(zip);
}

ZipArchive::ZipArchive(const std::string& path) : zip_(unzOpen64(path.c_str())) {
    if (!zip_)
        return;
    for (int status = unzGoToFirstFile(zip_.get()); status == UNZ_OK; status = unzGoToNextFile(zip_.get())) {
        unz_file_info64 info{};
        // One char more than minizip may fill, so a name cut off at 1024 characters still ends in
        // a zero.
        std::array<char, kLongestName + 1> name{};
        if (unzGetCurrentFileInfo64(zip_.get(), &info, name.data(), kLongestName, nullptr, 0, nullptr, 0) == UNZ_OK)
            members_[name.data()] = {unzGetOffset64(zip_.get()), info.uncompressed_size};
    }
}

std::optional<uint64_t> ZipArchive::sizeOf(const std::string& member) const {
    const auto found = members_.find(member);
    if (found == members_.end() || found->second.size > kLargestMember)
        return std::nullopt;
    return found->second.size;
}

std::optional<Bytes> ZipArchive::read(const std::string& member) const {
    const auto found = members_.find(member);
    if (found == members_.end() || found->second.size > kLargestMember)
        return std::nullopt;
    if (unzSetOffset64(zip_.get(), found->second.directoryOffset) != UNZ_OK || unzOpenCurrentFile(zip_.get()) != UNZ_OK)
        return std::nullopt;

    Bytes data(found->second.size);
    // The limit checked above keeps the size within both unsigned and int.
    const auto size = static_cast<unsigned>(data.size());
    const bool whole = size == 0 || unzReadCurrentFile(zip_.get(), data.data(), size) == static_cast<int>(size);
    // minizip compares the CRC on closing, once the member has been read to its end.
    const bool checksumMatches = unzCloseCurrentFile(zip_.get()) == UNZ_OK;
    if (!whole || !checksumMatches)
        return std::nullopt;
    return data;
}

} // namespace engine
