// A resource pack of two files and a patch for it.
#pragma once

#include "core/Bytes.h"
#include "foundation/pack/PackFormat.h"

#include <algorithm>
#include <string>

inline constexpr uint32_t kPackVersion = 3;

/// Files are built from literal fields here, so that the client's records are checked too.
struct FileBuilder {
    engine::Bytes bytes;

    FileBuilder& numbers(std::initializer_list<size_t> values) {
        for (const size_t value : values) {
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
        return *this;
    }

    FileBuilder& text(std::string_view text) {
        std::ranges::copy(text, std::back_inserter(bytes));
        return *this;
    }

    FileBuilder& name() { return text(std::string(32, 'n')); }

    FileBuilder& record(std::u16string_view path, char content) {
        return numbers({packKey(path), 1, kStoredSize}).name().text(zlibOf(content));
    }

    /// One byte as a zlib stream of one stored block.
    static std::string zlibOf(char byte) {
        const char sum = static_cast<char>(byte + 1);
        return {0x78, 0x01, 1, 1, 0, '\xFE', '\xFF', byte, 0, sum, 0, sum};
    }
    static constexpr size_t kStoredSize = 12;
    static constexpr size_t kRecordSize = 44 + kStoredSize;
};

/// Holds "a" with the content A and "图/b" with the content B.
inline engine::Bytes samplePack() {
    FileBuilder pack;
    pack.text("OPK2").numbers({kPackVersion, 2, 20, 108});
    pack.numbers({packKey(u"a"), 108, 12}).name().numbers({packKey(u"图/b"), 124, 12}).name();
    return pack.numbers({1}).text(pack.zlibOf('A')).numbers({1}).text(pack.zlibOf('B')).bytes;
}

/// Adds "c", replaces the absent "d" and then "a", and deletes "图/b".
inline engine::Bytes samplePatch() {
    constexpr size_t kRecord = FileBuilder::kRecordSize;
    FileBuilder patch;
    patch.numbers({kPackVersion, kPackVersion + 1, 32, 1, 32 + kRecord, 2, 32 + 3 * kRecord, 1});
    patch.record(u"c", 'C').record(u"d", 'D').record(u"a", 'Z');
    return patch.numbers({packKey(u"图/b"), 0, 0}).name().bytes;
}
