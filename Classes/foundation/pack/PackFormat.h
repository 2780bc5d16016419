// The records of the resource pack and of its patches, and the hash that files are found by.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr uint32_t kPackMagic = 0x324B504F; // "OPK2"

/// For people only: not used for lookup, and not always terminated.
using PackName = std::array<char, 32>;

struct [[gnu::packed]] PackHeader {
    uint32_t magic;
    uint32_t version;
    uint32_t count;
    uint32_t tableOffset;
    uint32_t dataOffset;
};
static_assert(sizeof(PackHeader) == 20);

/// At `offset` stand the file's size as a u32 and then `storedSize` bytes of zlib data.
struct [[gnu::packed]] PackEntry {
    uint32_t key;
    uint32_t offset;
    uint32_t storedSize;
    PackName name;
};
static_assert(sizeof(PackEntry) == 44);

struct [[gnu::packed]] PatchSection {
    uint32_t offset;
    uint32_t count;
};

struct [[gnu::packed]] PatchHeader {
    uint32_t fromVersion;
    uint32_t toVersion;
    PatchSection added;
    PatchSection replaced;
    PatchSection deleted;
};
static_assert(sizeof(PatchHeader) == 32);

/// An added or replaced record is followed by its `storedSize` bytes of zlib data; a deleted one by nothing.
struct [[gnu::packed]] PatchRecord {
    uint32_t key;
    uint32_t size;
    uint32_t storedSize;
    PackName name;
};
static_assert(sizeof(PatchRecord) == 44);

/// SuperFastHash of a relative path's UTF-16 bytes.
constexpr uint32_t packKey(std::u16string_view path) {
    if (path.empty())
        return 0;
    auto hash = static_cast<uint32_t>(path.size() * sizeof(char16_t));
    for (; path.size() >= 2; path.remove_prefix(2)) {
        hash += path[0];
        hash = (hash << 16) ^ (static_cast<uint32_t>(path[1]) << 11) ^ hash;
        hash += hash >> 11;
    }
    if (!path.empty()) {
        hash += path[0];
        hash ^= hash << 11;
        hash += hash >> 17;
    }
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return hash;
}
static_assert(packKey(u"abc") == 0x0A318093);
