/*
 * Reads packed resource files and rewrites them when a patch is applied. A pack is a header, a
 * table of entries and the bodies, each a u32 plain size followed by the stored bytes. Scanning
 * loads only the table; open_file() finds an entry by the key of its path, then reads and unpacks
 * that one body. patch() instead gathers every body in its stored form, changes that collection in
 * memory, and has _pack() write a new file and scan it again, so that entries_, version_ and file_
 * describe the same pack.
 */
#include "foundation/pack/OpkArchive.h"

#include "core/Log.h"
#include "core/ZlibStream.h"
#include "platform/FileUtils.h"

#include <limits>

namespace {

using engine::Bytes;

/// No resource comes near this size, and zlib cannot compress better than this ratio.
constexpr uint64_t kMaxFileSize = 256 << 20;
constexpr uint64_t kMaxRatio = 1032;

/// Reads `count` values, having checked that the file holds them before making room for them.
template <class T>
std::optional<std::vector<T>> readArray(std::FILE* file, uint64_t offset, uint64_t count) {
    // The sum is made in 64 bits, so a large 32-bit count from a damaged file cannot wrap round
    // and pass.
    if (offset + count * sizeof(T) > fileLength(file))
        return std::nullopt;
    std::vector<T> values(count);
    if (!readAt(file, offset, {reinterpret_cast<uint8_t*>(values.data()), count * sizeof(T)}))
        return std::nullopt;
    return values;
}

} // namespace

c_opk_archive::c_opk_archive(std::string path) : path_(std::move(path)) {
    _scan_local_header();
}

void c_opk_archive::_scan_local_header() {
    // Cleared first, so that a scan that fails leaves an archive without entries rather than an
    // outdated table.
    entries_.clear();
    valid_ = false;
    file_ = openFile(path_, "rb");
    PackHeader header{};
    if (!file_ || !readAt(file_.get(), 0, writableBytesOf(header)) || header.magic != kPackMagic)
        return;
    const auto table = readArray<PackEntry>(file_.get(), header.tableOffset, header.count);
    if (!table)
        return;
    for (const PackEntry& entry : *table)
        entries_[entry.key] = entry;
    version_ = header.version;
    valid_ = true;
}

std::optional<c_opk_archive::Body> c_opk_archive::readBody(const PackEntry& entry) const {
    uint32_t size = 0;
    // For an entry at offset 1000 with 50 stored bytes, the plain size is at 1000 and the bytes
    // are at 1004 to 1053.
    auto stored = readArray<uint8_t>(file_.get(), uint64_t{entry.offset} + sizeof size, entry.storedSize);
    if (!stored || !readAt(file_.get(), entry.offset, writableBytesOf(size)))
        return std::nullopt;
    return Body{entry.name, size, std::move(*stored)};
}

bool c_opk_archive::hasPlausibleSize(const Body& body) {
    // Ten stored bytes can claim at most 10 * 1032 = 10320 plain ones. Checking this before the
    // buffer is made keeps a damaged size from demanding gigabytes.
    return body.size <= std::min(kMaxFileSize, body.stored.size() * kMaxRatio);
}

std::optional<Bytes> c_opk_archive::inflate(const Body& body) {
    if (!hasPlausibleSize(body))
        return std::nullopt;
    Bytes plain(body.size);
    if (!engine::inflateWhole(body.stored, plain))
        return std::nullopt;
    return plain;
}

std::optional<Bytes> c_opk_archive::unpack(Body body) {
    // A file that deflate could not shrink, such as a picture, is stored, and its bytes move to the front of those
    // read rather than into a buffer of their own.
    if (hasPlausibleSize(body) && engine::unpackStoredInPlace(body.stored, body.size))
        return std::move(body.stored);
    return inflate(body);
}

// An unknown path fails silently, a damaged entry is logged, and in both cases `out` is left as it
// was.
bool c_opk_archive::open_file(std::u16string_view path, c_stream& out, bool text) const {
    const auto entry = entries_.find(packKey(path));
    if (entry == entries_.end())
        return false;
    std::optional<Body> body = readBody(entry->second);
    std::optional<Bytes> plain = body ? unpack(std::move(*body)) : std::nullopt;
    if (!plain) {
        engine::logError("entry {:08X} of {} is damaged", entry->first, path_);
        return false;
    }
    if (text)
        plain->push_back(0);
    out.reset(std::move(*plain));
    return true;
}

// Nothing is written until _pack(), so a patch that fails before then leaves the archive as it
// was. An archive without entries, or of another version than the patch starts from, is refused.
bool c_opk_archive::patch(const std::string& path) {
    const FileHandle file = openFile(path, "rb");
    PatchHeader header{};
    if (entries_.empty() || !file || !readAt(file.get(), 0, writableBytesOf(header)) || header.fromVersion != version_)
        return false;

    Bodies bodies;
    for (const auto& [key, entry] : entries_) {
        std::optional<Body> body = readBody(entry);
        if (!body)
            return false;
        bodies[key] = std::move(*body);
    }
    // The order matters: a replacement may hit a body that was just added, and a key that is both
    // added and deleted ends up deleted.
    return applyChanges(file.get(), header.added, false, bodies) &&
           applyChanges(file.get(), header.replaced, true, bodies) &&
           applyDeletions(file.get(), header.deleted, bodies) && _pack(bodies, header.toVersion);
}

// The records have varying lengths, each followed by its stored bytes, so they can only be walked
// from the first on.
bool c_opk_archive::applyChanges(std::FILE* patch, PatchSection section, bool onlyExisting, Bodies& bodies) {
    uint64_t offset = section.offset;
    for (uint32_t index = 0; index < section.count; ++index) {
        PatchRecord record{};
        if (!readAt(patch, offset, writableBytesOf(record)))
            return false;
        auto stored = readArray<uint8_t>(patch, offset + sizeof record, record.storedSize);
        if (!stored)
            return false;
        // Advanced before the test below, so that a skipped record is stepped over as well.
        offset += sizeof record + stored->size();

        const uint32_t key = record.key;
        if (onlyExisting && !bodies.contains(key))
            continue;
        bodies[key] = {record.name, record.size, std::move(*stored)};
        // A trial run whose result is thrown away: a body that cannot be inflated stops the patch
        // before the archive is replaced.
        if (!inflate(bodies[key]))
            return false;
    }
    return true;
}

bool c_opk_archive::applyDeletions(std::FILE* patch, PatchSection section, Bodies& bodies) {
    // An empty section may carry any offset, even one beyond the end of the file, which
    // readArray() would refuse.
    if (section.count == 0)
        return true;
    const auto records = readArray<PatchRecord>(patch, section.offset, section.count);
    if (!records)
        return false;
    for (const PatchRecord& record : *records)
        bodies.erase(record.key);
    return true;
}

bool c_opk_archive::_pack(const Bodies& bodies, uint32_t version) {
    const uint64_t dataOffset = sizeof(PackHeader) + bodies.size() * sizeof(PackEntry);
    uint64_t length = dataOffset;
    for (const auto& [key, body] : bodies)
        length += sizeof body.size + body.stored.size();
    // Offsets in the table are 32 bits wide, so a longer pack could not be addressed.
    if (length > std::numeric_limits<uint32_t>::max())
        return false;

    c_stream pack(static_cast<uint32_t>(length));
    const PackHeader header{kPackMagic, version, static_cast<uint32_t>(bodies.size()), sizeof(PackHeader),
                            static_cast<uint32_t>(dataOffset)};
    pack.write_buf(&header, sizeof header);
    uint32_t offset = header.dataOffset;
    // Both loops walk the same unchanged map, so the offsets computed here match the order in
    // which the bodies are written. After a body of 100 stored bytes, the next one starts 104
    // further on.
    for (const auto& [key, body] : bodies) {
        const PackEntry entry{key, offset, static_cast<uint32_t>(body.stored.size()), body.name};
        pack.write_buf(&entry, sizeof entry);
        offset += sizeof body.size + entry.storedSize;
    }
    for (const auto& [key, body] : bodies) {
        pack.write_u32(body.size);
        pack.write_buf(body.stored.data(), static_cast<uint32_t>(body.stored.size()));
    }

    if (!engine::replaceFile(path_, pack.bytes()))
        return false;
    // Scanning opens the new file and replaces the table, whose offsets belonged to the old one.
    _scan_local_header();
    return valid_;
}
